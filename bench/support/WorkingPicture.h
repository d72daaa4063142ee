#pragma once

// Pictures at a working size for the benchmarks.

#include <algorithm>
#include <vector>

#include "platform/graphics/ImageDecoder.h"

namespace vl::bench {

// A busy synthetic pattern, opaque: no two neighbours alike, nothing for a cache to repeat.
inline ImagePtr patternPicture(int width, int height) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>(i * 13 % 251);
    return Image::create(width, height, std::move(px));
}

// The coffee photo blown up to a working size, so the shaders meet real colours and real tonal spread.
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
