// storage: enciphered
// ENHANCE: clarity (mid-tone local contrast against an edge-aware base, so edges cast no halo) and a colour
// lift (vibrance that favours muted colours), with a touch of contrast or warmth per preset:
//   0 natural, 1 vivid, 2 crisp clarity, 3 warm, 4 cool and crisp.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float width;
uniform float height;

#include "colour.glsl"
#include "localtone.glsl"

// clarity, vibrance, contrast, warmth (negative cools)
vec4 presetValues(float m) {
    if (m < 0.5) return vec4(0.7, 0.35, 0.12, 0.0);
    if (m < 1.5) return vec4(0.4, 1.0, 0.3, 0.1);
    if (m < 2.5) return vec4(1.4, 0.15, 0.08, 0.0);
    if (m < 3.5) return vec4(0.5, 0.45, 0.1, 1.0);
    return vec4(0.9, 0.3, 0.18, -1.0);
}

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec4 k = presetValues(mode);
    float y = dot(c, lumaWeights);

    // Clarity works on the mid-tones; deep shadows and bright highlights take less of it.
    float base = localBase(TextureCoord, reachOf(0.012), y, 0.18);
    float midtones = 0.35 + 0.65 * 4.0 * y * (1.0 - y);
    float ly = softAdd(y, k.x * (y - base) * midtones);
    ly = mix(ly, sCurve(ly), k.z);

    // Warmth as a white-balance shift, brought to the new luma.
    vec3 col = c * vec3(1.0 + 0.08 * k.w, 1.0 + 0.015 * k.w, 1.0 - 0.12 * k.w);
    col += vec3(ly - dot(col, lumaWeights));

    // Vibrance: muted colours (little spread between their channels) gain most, vivid ones little.
    float spread = max(max(col.r, col.g), col.b) - min(min(col.r, col.g), col.b);
    col = vec3(ly) + (col - vec3(ly)) * (1.0 + k.y * (1.0 - clamp(spread, 0.0, 1.0)));
    gl_FragColor = vec4(fitGamut(col, clamp(ly, 0.0, 1.0), 0.8), 1.0);
}
