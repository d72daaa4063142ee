// storage: enciphered
// DUOTONE, pass 1: the photo's luminance, the tone the two inks of pass 2 print.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    gl_FragColor = vec4(vec3(dot(c, vec3(0.2126, 0.7152, 0.0722))), 1.0);
}
