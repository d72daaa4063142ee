// storage: enciphered
// ENHANCER: Enhance adds tonal contrast around mid-grey and colour together (negative gives a soft, muted
// look); Brightness lifts or lowers the tones between black and white. Both work on luma, so hues hold.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float boost;
uniform float bright;

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = clamp(dot(c, lumaWeights), 0.0, 1.0);

    float s = y * y * (3.0 - 2.0 * y);
    float y1 = y + 0.6 * boost * (s - y);
    float y2 = y1 + 0.7 * bright * y1 * (1.0 - y1);

    vec3 t = vec3(y2) + (c - vec3(y)) * (1.0 + 0.5 * boost);
    float knee = max(0.75, min(gamutUse(c, y), 1.0));
    gl_FragColor = vec4(fitGamut(t, y2, knee), 1.0);
}
