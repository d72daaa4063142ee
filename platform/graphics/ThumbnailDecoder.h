#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Square thumbnails for photo grids: the photo upright, cut to its centred square and scaled to side x side
// pixels. JPEGs are decoded at the smallest reduced size that still covers the square, so a 12-megapixel photo
// costs a fraction of a full decode. Null (and one log line) when the bytes are not a readable photo.
class ThumbnailDecoder {
public:
    static ImagePtr decodeFile(const std::string& path, int side);
    // `name` stands for the source in the log line.
    static ImagePtr decodeData(const uint8_t* data, size_t size, int side, const std::string& name = "image data");
};

}  // namespace vl
