#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl {

// Encodes an Image as JPEG (4:4:4, accurate DCT), upright: the orientation is applied to the pixels, so the file
// needs no orientation tag. Quality 0..1 (1.0 = quality 100). Empty / false on failure, with one log line.
class JPEGEncoder {
public:
    static std::vector<uint8_t> encode(const Image& image, double quality);
    // Written atomically.
    static bool writeFile(const Image& image, double quality, const std::string& path);
};

}  // namespace vl
