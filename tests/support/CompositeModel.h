#pragma once

// The composite's rule computed on the CPU, to check read-back pixels of the "blend" program.
//
// out = mix(working, effect, clamp(opacity) x amount), premultiplied colour, where amount is
//  - brush: the mask texel's red channel, reversed when invertBrush is 1;
//  - shapes: the largest soft circle of the present masks (radius >= 0), reversed when invert is 1, or 1
//    when no mask is present. A circle: d = length(s - x, (t - y) x ratio) in picture widths;
//    1 inside radius x (1 - blur), 0 from radius on, smoothstep between.
// While drawMask is 1 (shapes only), rims are drawn over it: |d - radius| < 0.0025 in white at 75 %,
// the selected mask's |d - radius| < 0.005 in opaque orange, on top.

#include <array>

#include "platform/graphics/Image.h"

namespace vl::test {

using ColourF = std::array<float, 4>;  // premultiplied, 0..1

struct CompositeUniforms {
    float opacity = 1.0f;
    float useBrush = 0.0f;
    float invertBrush = 0.0f;
    float drawMask = 0.0f;
    float ratio = 1.0f;
    float invert = 0.0f;
    std::array<float, 16> maskData = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    float selectedMask = -1.0f;

    // Puts (x, y, radius, blur) in slot k of maskData.
    CompositeUniforms& mask(int k, float x, float y, float radius, float blur);
};

// How much of the effect shows at texture coordinate (s, t), before opacity; brushRed is the mask texel's red.
float compositeAmount(const CompositeUniforms& u, float s, float t, float brushRed);

// The composite of one pixel at texture coordinate (s, t).
ColourF compositePixel(const CompositeUniforms& u, const ColourF& working, const ColourF& effect, float brushRed,
                       float s, float t);

// The expected composite of whole pictures of one size (rows top first, as read back); pixel (x, y) sits at
// s = (x + 0.5) / W, t = (H - y - 0.5) / H. Without a brush mask its texels count as 0.
ImagePtr compositeImage(const CompositeUniforms& u, const Image& working, const Image& effect,
                        const Image* brushMask = nullptr);

}  // namespace vl::test
