#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"

namespace vl {

// How the stored pixels must be turned to stand upright (the EXIF orientations 1 to 8).
enum class ImageOrientation {
    Up = 1,
    UpMirrored = 2,
    Down = 3,
    DownMirrored = 4,
    LeftMirrored = 5,
    Right = 6,
    RightMirrored = 7,
    Left = 8,
};

// An immutable RGBA8 bitmap: rows top first, 4 bytes a pixel in memory order R G B A, colour premultiplied by alpha.
// Its size in points is its pixel size divided by its scale; the orientation says how to show the stored pixels.
class Image {
public:
    // Null when the size is not positive, the buffer is too small, or the pixels cannot be allocated.
    static std::shared_ptr<const Image> create(int pixelWidth, int pixelHeight, std::vector<uint8_t> rgbaPremultiplied,
                                               double scale = 1.0,
                                               ImageOrientation orientation = ImageOrientation::Up);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double scale() const { return scale_; }
    ImageOrientation orientation() const { return orientation_; }
    // Points, with the orientation applied (a Right-oriented 4 x 3 bitmap is 3 x 4 points at scale 1).
    Size size() const;

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    const uint8_t* pixel(int x, int y) const { return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }
    size_t bytesPerRow() const { return static_cast<size_t>(width_) * 4; }

    // The same pixels with another scale or orientation flag.
    std::shared_ptr<const Image> withScale(double scale) const;
    std::shared_ptr<const Image> withOrientation(ImageOrientation orientation) const;

private:
    Image(int w, int h, std::vector<uint8_t> px, double scale, ImageOrientation o)
        : width_(w), height_(h), scale_(scale), orientation_(o), pixels_(std::move(px)) {}

    int width_;
    int height_;
    double scale_;
    ImageOrientation orientation_;
    std::vector<uint8_t> pixels_;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace vl
