#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graphics/Image.h"

namespace vl {

// The EXIF orientation tag of a whole JPEG buffer; Up when there is none or it is not 1 to 8.
class ExifOrientation {
public:
    static ImageOrientation read(const uint8_t* data, size_t size);
};

}  // namespace vl
