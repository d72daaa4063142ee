#pragma once

#include "platform/graphics/Image.h"

namespace vl {

// An image with fixed caps: the left `leftCap` and top `topCap` points keep their size, as do the parts
// right of and below the one-point-wide stretchable column and row that follow them; a cap of 0 stretches
// the whole image along that axis.
struct StretchableImage {
    ImagePtr image;
    double leftCap = 0;
    double topCap = 0;

    StretchableImage() = default;
    StretchableImage(ImagePtr img, double left = 0, double top = 0) : image(std::move(img)), leftCap(left), topCap(top) {}
    explicit operator bool() const { return image != nullptr; }
    Size size() const { return image ? image->size() : Size{}; }
};

}  // namespace vl
