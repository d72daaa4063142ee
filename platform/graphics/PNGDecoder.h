#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Decodes a PNG byte stream into a premultiplied RGBA Image. Null on failure with the reason in `error`;
// logs nothing itself.
class PNGDecoder {
public:
    static ImagePtr decode(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace vl
