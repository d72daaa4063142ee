#pragma once

// A curve-stack image of the bundle ("sepia.png" and its kind: one curve per row, 256 levels wide) read on
// the CPU the way a shader reads it as a texture: texel centres at (i + 0.5) / size, rows counted from the
// bottom, linear filtering between the four nearest texels.

#include <string>

#include "platform/graphics/Image.h"

namespace vl::test {

class CurveStack {
public:
    // The bundle image name.png; ok() is false when it cannot be read.
    explicit CurveStack(const std::string& name);
    bool ok() const { return image_ != nullptr; }
    // Channel c (0 to 2) at texture coordinates (s, t), 0 to 1.
    double at(double s, double t, int c) const;
    // Channel c of the curve at row coordinate t for input level v (0 to 1): column v * 255.
    double curve(double t, double v, int c) const { return at((v * 255 + 0.5) / 256, t, c); }

private:
    ImagePtr image_;
};

}  // namespace vl::test
