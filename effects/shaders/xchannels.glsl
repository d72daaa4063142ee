// storage: enciphered
// CHANNELS: a curve per colour channel. Each slider bends its channel's midtones up or down by up to one
// doubling of the exponent; black and white of every channel stay where they are.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float red;
uniform float green;
uniform float blue;

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 exponent = exp2(-vec3(red, green, blue));
    gl_FragColor = vec4(clamp(pow(max(c, 1e-8), exponent), 0.0, 1.0), 1.0);
}
