#pragma once

// Reference arithmetic, in double precision, for the two shader texts whose formulas are given: LIGHT's white
// glow (introwhite + white) and SKETCH. Pixels are sampled as Mesa samples the engine's 8-bit textures: linear
// filtering between texel centres in 256ths, each blend rounded to a byte, clamped at the edges, t = 0 at the
// picture's bottom row.

#include <array>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl::formula {

using Colour = std::array<double, 3>;

class Texture {
public:
    // An opaque image, top row first, as the texture made from it holds it.
    explicit Texture(const Image& image);
    int width() const { return width_; }
    int height() const { return height_; }
    // The colour at texture coordinate (s, t).
    Colour sample(double s, double t) const;
    // The coordinate of the centre of pixel (x, y), y counted from the top.
    std::array<double, 2> centre(int x, int y) const;

private:
    Colour texel(int i, int j) const;  // column i, row j from the bottom, clamped
    int width_, height_;
    std::vector<Colour> texels_;       // bytes, bottom row first
};

// What the white glow may give at a pixel: a sample whose green lies within `margin` of the threshold can be
// counted either way by GL's rounding, so each channel is a range; `uncertain` counts such samples.
struct WhiteRange {
    Colour low, high;
    int uncertain = 0;
};

// LIGHT's first preset at pixel (x, y) of the picture for the Feature value r, clamped to 0..1 as the
// 8-bit target stores it.
WhiteRange white(const Texture& picture, int x, int y, double r, double margin);

// SKETCH at pixel (x, y) for mode 0 or 1 with the pen texture (the auxiliary texture as bound), clamped to
// 0..1.
Colour sketch(const Texture& picture, const Texture& pen, int x, int y, int mode);

}  // namespace vl::formula
