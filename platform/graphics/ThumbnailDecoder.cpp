#include "platform/graphics/ThumbnailDecoder.h"

#include <algorithm>
#include <filesystem>
#include <climits>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/JPEGDecoder.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Orientation.h"

namespace vl {
namespace {

bool isJPEG(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

// The JPEG at the smallest scaling factor whose shorter side still reaches `side`, with its orientation flag.
ImagePtr decodeReducedJPEG(const uint8_t* data, size_t size, int side, std::string& error) {
    ImagePtr reduced = JPEGDecoder::decodeReduced(data, size, side, error);
    return reduced ? reduced->withOrientation(ExifOrientation::read(data, size)) : nullptr;
}

// The centred square of an upright image.
ImagePtr centreSquare(const ImagePtr& upright) {
    const int w = upright->pixelWidth(), h = upright->pixelHeight(), s = std::min(w, h);
    if (w == h) return upright;
    const int x0 = (w - s) / 2, y0 = (h - s) / 2;
    std::vector<uint8_t> px(size_t(s) * size_t(s) * 4);
    for (int y = 0; y < s; ++y)
        std::copy_n(upright->pixel(x0, y0 + y), size_t(s) * 4, px.data() + size_t(y) * s * 4);
    return Image::create(s, s, std::move(px));
}

}  // namespace

ImagePtr ThumbnailDecoder::decodeFile(const std::string& path, int side) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > kMaxImageFileBytes && !ec) {
        logLine("Cannot make a thumbnail of " + path + ": file too large");
        return nullptr;
    }
    std::string contents;
    if (!paths::readFile(path, contents)) {
        logLine("Cannot make a thumbnail of " + path + ": cannot read the file");
        return nullptr;
    }
    return decodeData(reinterpret_cast<const uint8_t*>(contents.data()), contents.size(), side, path);
}

ImagePtr ThumbnailDecoder::decodeData(const uint8_t* data, size_t size, int side, const std::string& name) {
    if (side <= 0 || !data) {
        logLine("Cannot make a thumbnail of " + name + ": nothing to decode");
        return nullptr;
    }
    ImagePtr decoded;
    if (isJPEG(data, size)) {
        std::string error;
        decoded = decodeReducedJPEG(data, size, side, error);
        if (!decoded) {
            logLine("Cannot make a thumbnail of " + name + ": " + error);
            return nullptr;
        }
    } else {
        decoded = ImageDecoder::decodeData(data, size, name);  // logs its own failure
        if (!decoded) return nullptr;
    }
    ImagePtr upright = applyOrientation(*decoded);
    ImagePtr square = upright ? centreSquare(upright) : nullptr;
    ImagePtr thumb = square ? resizeImage(*square, side, side) : nullptr;
    if (!thumb) logLine("Cannot make a thumbnail of " + name + ": cannot scale it");
    return thumb;
}

}  // namespace vl
