/*
 * Turns an Image into PNG bytes and writes them to disk. encode works on an upright picture,
 * undoes the premultiplication in a copy and compresses it with libpng's simplified API into a
 * buffer sized for the worst case; writeFile saves those bytes atomically and takes an empty
 * result as failure.
 */
#include "platform/graphics/PNGEncoder.h"

#include <png.h>

#include <cstring>
#include <new>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/PixelFormat.h"

namespace vl {

std::vector<uint8_t> PNGEncoder::encode(const Image& image) {
    ImagePtr upright = applyOrientation(image);
    if (!upright) {
        logLine("Cannot encode PNG: out of memory");
        return {};
    }
    // A copy, because unpremultiply works in place and the Image's own pixels must stay
    // premultiplied.
    std::vector<uint8_t> rgba = upright->pixels();
    pixels::unpremultiply(rgba.data(), size_t(upright->pixelWidth()) * size_t(upright->pixelHeight()));

    png_image png;
    // libpng expects the fields not set below, its opaque pointer among them, to be zero.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(upright->pixelWidth());
    png.height = png_uint_32(upright->pixelHeight());
    png.format = PNG_FORMAT_RGBA;
    // Room for the largest PNG these pixels can make, so that the one compression writes it whole.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<uint8_t> out;
    try {
        out.resize(size);
    } catch (const std::bad_alloc&) {
        logLine("Cannot encode PNG: out of memory");
        return {};
    }
    // size goes in as the buffer's capacity and comes back as the bytes written, which the resize
    // below trims to. The stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        logLine(std::string("Cannot encode PNG: ") + png.message);
        return {};
    }
    out.resize(size);
    return out;
}

bool PNGEncoder::writeFile(const Image& image, const std::string& path) {
    std::vector<uint8_t> bytes = encode(image);
    if (bytes.empty()) return false;
    std::string error;
    if (!paths::writeFileAtomically(path, bytes.data(), bytes.size(), &error)) {
        logLine("Cannot write PNG " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace vl
