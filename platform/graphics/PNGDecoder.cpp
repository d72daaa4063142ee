#include "platform/graphics/PNGDecoder.h"

#include <png.h>

#include <cstring>
#include <new>

#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/PixelFormat.h"

namespace vl {

ImagePtr PNGDecoder::decode(const uint8_t* data, size_t size, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        error = std::string("bad PNG header (") + png.message + ")";
        png_image_free(&png);
        return nullptr;
    }
    const int64_t w = png.width, h = png.height;
    if (!imageSizeAllowed(w, h)) {
        error = "dimensions " + std::to_string(w) + " x " + std::to_string(h) + " too large";
        png_image_free(&png);
        return nullptr;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba;
    try {
        rgba.resize(size_t(PNG_IMAGE_SIZE(png)));
    } catch (const std::bad_alloc&) {
        error = "out of memory for " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        png_image_free(&png);
        return nullptr;
    }
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        error = std::string("corrupt PNG data (") + png.message + ")";
        png_image_free(&png);
        return nullptr;
    }
    pixels::premultiply(rgba.data(), size_t(w) * size_t(h));
    return Image::create(int(w), int(h), std::move(rgba));
}

}  // namespace vl
