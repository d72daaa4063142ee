// storage: enciphered
// SHARPEN, presets 2 to 5 (modes 1 to 4): unsharp masks on the luma, held within each neighbourhood's range
// so edges get crisp without halos. "radius" (the Feature slider) sets the amount.
//   1 light, 2 strong, 3 wide (mid-scale punch), 4 high pass overlaid on the colour.
precision highp float;

varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float mode;
uniform float width;
uniform float height;
uniform float radius;

#include "colour.glsl"
#include "unsharp.glsl"

// kernel as a fraction of the longer side, its least size in pixels, amount, threshold
vec4 presetValues(float m) {
    if (m < 1.5) return vec4(0.0006, 0.6, 0.9, 0.008);
    if (m < 2.5) return vec4(0.0008, 0.75, 2.4, 0.0);
    if (m < 3.5) return vec4(0.0025, 2.0, 1.1, 0.004);
    return vec4(0.0015, 1.0, 2.0, 0.0);
}

void main() {
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec4 k = presetValues(mode);
    float y = dot(c, lumaWeights);
    float lo, hi;
    float detail = y - blurredLuma(TextureCoord, kernelPixels(k.x, k.y), y, lo, hi);
    // Differences under the threshold are grain, and fade out rather than stop.
    detail *= smoothstep(k.w, 2.0 * k.w + 1e-4, abs(detail));
    float amount = k.z * clamp(radius, 0.0, 1.0);
    float sharpened = limitedToNeighbourhood(y + amount * detail, lo, hi);
    vec3 col = colourAtLuma(c, y, sharpened);
    // The high pass as an overlay layer (grey 0.5 plus the detail) over each channel: Overlay(c, 0.5 + h) is
    // c + 2h min(c, 1 - c), strongest in the mid-tones and fading at black and white.
    float h = clamp(amount * detail, -0.5, 0.5);
    vec3 overlaid = c + 2.0 * h * min(c, vec3(1.0) - c);
    gl_FragColor = vec4(mix(col, overlaid, step(3.5, mode)), 1.0);
}
