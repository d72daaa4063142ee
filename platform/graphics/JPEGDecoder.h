#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Decodes a JPEG byte stream into a premultiplied RGBA Image (orientation Up; EXIF is read elsewhere).
// Null on failure with the reason in `error`; logs nothing itself.
class JPEGDecoder {
public:
    static ImagePtr decode(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace vl
