#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Square thumbnails for photo grids: the photo upright, cut to its centred square and scaled to side x side
// pixels. The photo is decoded at the smallest reduced size that still covers the square (a JPEG at a small
// scaling factor, a PNG averaged down row by row as it is read), so a thumbnail of any photo holds little more
// than its own pixels. Null (and one log line) when the bytes are not a readable photo.
class ThumbnailDecoder {
public:
    static ImagePtr decodeFile(const std::string& path, int side);
    // `name` stands for the source in the log line.
    static ImagePtr decodeData(const uint8_t* data, size_t size, int side, const std::string& name = "image data");
};

}  // namespace vl
