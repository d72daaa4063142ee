/*
 * Bakes an orientation flag into the pixels. applyOrientation walks the upright output row by row
 * and looks up the stored pixel that belongs at each place, so every output pixel is written
 * exactly once. orientationSwapsAxes decides the output's shape here and also serves callers that
 * need just the upright size.
 */
#include "platform/graphics/Orientation.h"

#include <cstring>

namespace vl {

bool orientationSwapsAxes(ImageOrientation o) {
    return o == ImageOrientation::LeftMirrored || o == ImageOrientation::Right ||
           o == ImageOrientation::RightMirrored || o == ImageOrientation::Left;
}

ImagePtr applyOrientation(const Image& image) {
    const int w = image.pixelWidth(), h = image.pixelHeight();
    const ImageOrientation o = image.orientation();
    // Up returns here, so the switch below never meets its Up case.
    if (o == ImageOrientation::Up) return image.withOrientation(ImageOrientation::Up);
    const bool swap = orientationSwapsAxes(o);
    const int outW = swap ? h : w, outH = swap ? w : h;
    std::vector<uint8_t> out(size_t(outW) * size_t(outH) * 4);
    for (int y = 0; y < outH; ++y) {
        uint8_t* row = out.data() + size_t(y) * outW * 4;
        for (int x = 0; x < outW; ++x) {
            // (sx, sy): the stored pixel that shows at (x, y) once upright.
            int sx = x, sy = y;
            switch (o) {
                case ImageOrientation::Up: break;
                case ImageOrientation::UpMirrored: sx = w - 1 - x; break;
                case ImageOrientation::Down: sx = w - 1 - x; sy = h - 1 - y; break;
                case ImageOrientation::DownMirrored: sy = h - 1 - y; break;
                case ImageOrientation::LeftMirrored: sx = y; sy = x; break;
                // A 4 x 3 picture comes out 3 x 4, and its top left (0, 0) takes stored (0, 2),
                // the bottom left: a clockwise quarter turn.
                case ImageOrientation::Right: sx = y; sy = h - 1 - x; break;
                case ImageOrientation::RightMirrored: sx = w - 1 - y; sy = h - 1 - x; break;
                case ImageOrientation::Left: sx = w - 1 - y; sy = x; break;
            }
            std::memcpy(row + size_t(x) * 4, image.pixel(sx, sy), 4);
        }
    }
    return Image::create(outW, outH, std::move(out), image.scale(), ImageOrientation::Up);
}

}  // namespace vl
