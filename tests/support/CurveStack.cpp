/*
 * Bilinear lookup in a bundled picture on the CPU, with reads past an edge clamped to the border
 * texels.
 */
#include "support/CurveStack.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Bundle.h"
#include "platform/graphics/ImageDecoder.h"

namespace vl::test {

CurveStack::CurveStack(const std::string& name)
    : image_(ImageDecoder::decodeFile(Bundle::pathForResource(name, "png"))) {}

double CurveStack::at(double s, double t, int c) const {
    const int w = image_->pixelWidth(), h = image_->pixelHeight();
    // With w = 256, s = 128.5 / 256 gives u = 128 and fu = 0, so a texel centre comes back
    // unmixed.
    const double u = s * w - 0.5, vFromTop = (1.0 - t) * h - 0.5;
    const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(vFromTop));
    const double fu = u - u0, fv = vFromTop - v0;
    auto texel = [&](int x, int y) { return image_->pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1))[c] / 255.0; };
    return (texel(u0, v0) * (1 - fu) + texel(u0 + 1, v0) * fu) * (1 - fv) +
           (texel(u0, v0 + 1) * (1 - fu) + texel(u0 + 1, v0 + 1) * fu) * fv;
}

}  // namespace vl::test
