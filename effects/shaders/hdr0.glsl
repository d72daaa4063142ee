// storage: enciphered
// HIGH, preset 1, after the prologue intro: natural HDR. Shadows opened and highlights held back, texture
// brought out against an edge-aware base, a little more colour. "radius" (the Feature slider) sets the strength.
#include "colour.glsl"
#include "localtone.glsl"
#include "hdr.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights);
    float base;
    float ly = localTone(TextureCoord, y, 0.02, 0.15, 0.6, 0.85, 1.8, base);
    vec3 col = ContrastSaturationBrightness(withLuma(c, y, ly), 1.0, 1.12, 1.0);
    col = fitGamut(col, ly, 0.8);
    gl_FragColor = vec4(mix(c, col, clamp(radius, 0.0, 1.0)), 1.0);
}
