// storage: enciphered
// HIGH, preset 2, after the prologue intro: dramatic, gritty HDR. Strong detail over a flattened base, an
// overlay of the tone on itself for bite, and colour drained by a third. "radius" sets the strength.
#include "colour.glsl"
#include "localtone.glsl"
#include "hdr.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights);
    float base;
    float ly = localTone(TextureCoord, y, 0.025, 0.2, 0.5, 0.7, 2.7, base);
    ly = mix(ly, Overlay(ly, ly), 0.35);
    vec3 col = Desaturate(withLuma(c, y, ly), 0.35).rgb;
    col = fitGamut(col, ly, 0.8);
    gl_FragColor = vec4(mix(c, col, clamp(radius, 0.0, 1.0)), 1.0);
}
