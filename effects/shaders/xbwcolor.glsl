// storage: enciphered
// BW&C: black and white through a colour filter. The grey is a weighted sum of the channels; each slider
// makes its colour render up to four times lighter (right) or darker (left) than plain luma does. The
// weights always sum to 1, so black stays black and white stays white.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float red;
uniform float green;
uniform float blue;

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 w = lumaWeights * exp2(2.0 * vec3(red, green, blue));
    float grey = clamp(dot(c, w) / (w.r + w.g + w.b), 0.0, 1.0);
    gl_FragColor = vec4(vec3(grey), 1.0);
}
