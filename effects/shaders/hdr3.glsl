// storage: enciphered
// HIGH, preset 4, after the prologue intro: black-and-white HDR. Deep detail over a compressed base, an S
// curve for depth, a cool silver tone. "radius" sets the strength.
#include "colour.glsl"
#include "localtone.glsl"
#include "hdr.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = dot(c, lumaWeights);
    float base;
    float ly = localTone(TextureCoord, y, 0.025, 0.18, 0.45, 0.75, 2.8, base);
    ly = mix(ly, sCurve(ly), 0.4);
    vec3 col = clamp(vec3(ly) * vec3(0.98, 1.0, 1.03), 0.0, 1.0);
    gl_FragColor = vec4(mix(c, col, clamp(radius, 0.0, 1.0)), 1.0);
}
