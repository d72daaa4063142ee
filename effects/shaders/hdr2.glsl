// storage: enciphered
// HIGH, preset 3, after the prologue intro: vivid, painterly HDR. A flat base with rich colour and a soft
// glow of the base layer screened over the highlights. "radius" sets the strength.
#include "colour.glsl"
#include "localtone.glsl"
#include "hdr.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights);
    float base;
    float ly = localTone(TextureCoord, y, 0.02, 0.2, 0.45, 0.8, 2.2, base);
    vec3 col = ContrastSaturationBrightness(withLuma(c, y, ly), 1.0, 1.35, 1.05);
    col = BlendOpacity(vec3(base * base), col, Screen, 0.25);
    float outY = clamp(dot(col, lumaWeights), 0.0, 1.0);
    col = fitGamut(col, outY, 0.8);
    gl_FragColor = vec4(mix(c, col, clamp(radius, 0.0, 1.0)), 1.0);
}
