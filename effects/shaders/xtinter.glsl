// storage: enciphered
// TINTER: colour balance in linear light. Each slider scales its channel by up to one stop either way, and
// the colour is then brought back to its old luminance, so a tint never brightens or darkens the picture.
// The tint fades out over the brightest tones: near white there is no room for colour, and a tint that had
// to be squeezed there would leave blown whites standing out against tinted near-whites.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float red;
uniform float green;
uniform float blue;

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 lin = toLinear(c);
    float y = clamp(dot(lin, lumaWeights), 0.0, 1.0);

    float strength = 1.0 - smoothstep(0.6, 1.0, y);
    vec3 t = lin * mix(vec3(1.0), exp2(vec3(red, green, blue)), strength);
    t *= y / max(dot(t, lumaWeights), 1e-8);
    float knee = max(0.75, min(gamutUse(lin, y), 1.0));
    vec3 fitted = fitGamut(t, y, knee);
    gl_FragColor = vec4(clamp(toDisplay(fitted), 0.0, 1.0), 1.0);
}
