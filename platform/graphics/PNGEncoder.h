#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl {

// Encodes an Image as PNG with straight (unpremultiplied) RGBA, upright: the orientation is applied to the pixels.
// Empty / false on failure, with one log line.
class PNGEncoder {
public:
    static std::vector<uint8_t> encode(const Image& image);
    // Written atomically.
    static bool writeFile(const Image& image, const std::string& path);
};

}  // namespace vl
