/*
 * Builds immutable bitmaps through one checked factory, which the variants with another flag also
 * go through.
 */
#include "platform/graphics/Image.h"

namespace vl {

std::shared_ptr<const Image> Image::create(int w, int h, std::vector<uint8_t> px, double scale,
                                           ImageOrientation orientation) {
    if (w <= 0 || h <= 0 || scale <= 0) return nullptr;
    // The product is taken in size_t so that large sides do not overflow int. A 4 x 3 bitmap needs
    // 48 bytes; a longer buffer is accepted.
    if (px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return nullptr;
    return std::shared_ptr<const Image>(new Image(w, h, std::move(px), scale, orientation));
}

Size Image::size() const {
    bool swapped = orientation_ == ImageOrientation::Left || orientation_ == ImageOrientation::Right ||
                   orientation_ == ImageOrientation::LeftMirrored || orientation_ == ImageOrientation::RightMirrored;
    double w = width_ / scale_, h = height_ / scale_;
    return swapped ? Size{h, w} : Size{w, h};
}

// Copies the pixel buffer, and gives null for a scale that is not positive.
std::shared_ptr<const Image> Image::withScale(double scale) const {
    return create(width_, height_, pixels_, scale, orientation_);
}

std::shared_ptr<const Image> Image::withOrientation(ImageOrientation orientation) const {
    return create(width_, height_, pixels_, scale_, orientation);
}

}  // namespace vl
