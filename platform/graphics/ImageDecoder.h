#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Reads a JPEG or PNG, told apart by its first bytes (never by the file name). JPEGs carry their EXIF orientation
// as the Image's flag, pixels as stored. Any failure gives null and one log line naming the source and the reason.
class ImageDecoder {
public:
    static ImagePtr decodeFile(const std::string& path);
    // `name` stands for the source in the log line.
    static ImagePtr decodeData(const void* data, size_t size, const std::string& name = "image data");
};

}  // namespace vl
