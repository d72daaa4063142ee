// storage: enciphered
// SATURATE: tone controls on luma that carry the colour along, one job each: Darkest the shadows and the black
// end, Gamma the midtones with black and white held, Brightness the whole range (the black point rises as it
// goes up, the white point sinks as it goes down). Chroma follows the luma change, so brighter tones grow
// richer instead of washing out, and darker ones keep their hue.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float bright;
uniform float dark;
uniform float gamma;   // log2 of the midtone bias k: negative brightens

#include "colour.glsl"

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    float y = clamp(dot(c, lumaWeights), 0.0, 1.0);

    // Both branches keep black and white in place and stay monotonic over the whole range.
    float inv = 1.0 - y;
    float y1 = y + dark * (dark > 0.0 ? 0.25 * inv * inv : 0.8 * y * inv * inv);
    // A rational midtone curve y / (y + (1 - y) k): unlike a power it keeps a finite slope at black, so
    // darkening the midtones does not crush the shadows into black.
    float k = exp2(gamma);
    float y2 = y1 / max(y1 + (1.0 - y1) * k, 1e-6);
    // A straight remap of the range: up to [lift, 1], down to [0, 1 + lift]; every tone moves, none clips.
    float lift = 0.3 * bright;
    float y3 = y2 * (1.0 - abs(lift)) + max(lift, 0.0);

    // The offset keeps near-black noise from turning into coloured speckles when shadows are lifted.
    float follow = (y3 + 0.1) / (y + 0.1);
    vec3 t = vec3(y3) + (c - vec3(y)) * follow;
    float knee = max(0.75, min(gamutUse(c, y), 1.0));
    gl_FragColor = vec4(fitGamut(t, y3, knee), 1.0);
}
