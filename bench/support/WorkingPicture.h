#pragma once

// The coffee photo blown up to a working size, so the shaders meet real colours and real tonal spread.

#include <algorithm>
#include <vector>

#include "platform/graphics/ImageDecoder.h"

namespace vl::bench {

inline ImagePtr coffeePicture(int width, int height) {
    ImagePtr photo = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
    if (!photo) return nullptr;
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = photo->pixel(x * photo->pixelWidth() / width, y * photo->pixelHeight() / height);
            std::copy_n(p, 4, &px[(static_cast<size_t>(y) * width + x) * 4]);
        }
    return Image::create(width, height, std::move(px));
}

}  // namespace vl::bench
