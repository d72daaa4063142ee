// storage: enciphered
// TRITONE: the picture's tone mapped onto three inks, shadows (colour 1), mid-tones (colour 2) and highlights
// (colour 3). The tone first goes through the plain tone curve of the curve texture (row 0.5 of "bwcurve.png"),
// which gives the print its contrast; the inks are mixed in light close to linear (squares of the display
// values) and the result keeps that tone's luminance, so the picture keeps its light and shade whatever inks are
// picked, and an ink too bright or too dark for a tone bends softly towards grey instead of clipping.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform sampler2D curveTexture;
uniform float red1;
uniform float green1;
uniform float blue1;
uniform float red2;
uniform float green2;
uniform float blue2;
uniform float red3;
uniform float green3;
uniform float blue3;

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float tone = texture2D(curveTexture, vec2(dot(c, lumaWeights), 0.5)).g;

    vec3 shadows = vec3(red1, green1, blue1);
    vec3 mids = vec3(red2, green2, blue2);
    vec3 highlights = vec3(red3, green3, blue3);
    vec3 ink = mix(mix(shadows, mids, min(tone * 2.0, 1.0)), highlights, max(tone * 2.0 - 1.0, 0.0));
    ink *= ink;

    float y = tone * tone;
    float inkLuma = dot(ink, lumaWeights);
    // A black ink has no hue to carry: the tone alone, in grey.
    vec3 toned = mix(vec3(y), ink * (y / max(inkLuma, 1e-4)), smoothstep(0.0, 0.02, inkLuma));
    gl_FragColor = vec4(sqrt(fitGamut(toned, y, 0.8)), 1.0);
}
