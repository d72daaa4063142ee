#include "platform/graphics/ThumbnailDecoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Orientation.h"

namespace vl {
namespace {

struct TJDeleter {
    void operator()(void* h) const { tjDestroy(h); }
};

bool isJPEG(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

// The JPEG at the smallest scaling factor whose shorter side still reaches `side`.
ImagePtr decodeReducedJPEG(const uint8_t* data, size_t size, int side, std::string& error) {
    std::unique_ptr<void, TJDeleter> tj(tjInitDecompress());
    if (!tj) {
        error = "cannot start the JPEG decoder";
        return nullptr;
    }
    if (size > ULONG_MAX) {
        error = "file too large";
        return nullptr;
    }
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, static_cast<unsigned long>(size), &w, &h, &subsamp, &colorspace) != 0) {
        error = std::string("bad JPEG header (") + tjGetErrorStr2(tj.get()) + ")";
        return nullptr;
    }
    // The full photo must be openable too, or the thumbnail would offer what a pick cannot deliver.
    if (!imageSizeAllowed(w, h)) {
        error = "dimensions " + std::to_string(w) + " x " + std::to_string(h) + " too large";
        return nullptr;
    }
    int count = 0;
    tjscalingfactor* factors = tjGetScalingFactors(&count);
    int sw = w, sh = h;
    for (int i = 0; factors && i < count; ++i) {
        int fw = TJSCALED(w, factors[i]), fh = TJSCALED(h, factors[i]);
        if (std::min(fw, fh) >= std::min(side, std::min(w, h)) && int64_t(fw) * fh < int64_t(sw) * sh) {
            sw = fw;
            sh = fh;
        }
    }
    std::vector<uint8_t> rgba(size_t(sw) * size_t(sh) * 4);
    const int flags = TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(tj.get(), data, static_cast<unsigned long>(size), rgba.data(), sw, sw * 4, sh, TJPF_RGBA,
                      flags) != 0) {
        error = std::string("corrupt JPEG data (") + tjGetErrorStr2(tj.get()) + ")";
        return nullptr;
    }
    return Image::create(sw, sh, std::move(rgba), 1.0, ExifOrientation::read(data, size));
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
