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
    // At the smallest of the decoder's scaling factors whose shorter side still reaches minShortSide (the full
    // size when none is smaller), with the fast transforms: for previews.
    static ImagePtr decodeReduced(const uint8_t* data, size_t size, int minShortSide, std::string& error);

private:
    static ImagePtr decodeAt(const uint8_t* data, size_t size, int minShortSide, std::string& error);
};

}  // namespace vl
