#include "platform/graphics/JPEGDecoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>

#include "platform/graphics/ImageLimits.h"

namespace vl {
namespace {
struct TJDeleter {
    void operator()(void* h) const { tjDestroy(h); }
};
}  // namespace

ImagePtr JPEGDecoder::decode(const uint8_t* data, size_t size, std::string& error) {
    return decodeAt(data, size, 0, error);
}

ImagePtr JPEGDecoder::decodeReduced(const uint8_t* data, size_t size, int minShortSide, std::string& error) {
    return decodeAt(data, size, std::max(1, minShortSide), error);
}

// minShortSide 0: the full size, accurately.
ImagePtr JPEGDecoder::decodeAt(const uint8_t* data, size_t size, int minShortSide, std::string& error) {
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
    if (!imageSizeAllowed(w, h)) {
        error = "dimensions " + std::to_string(w) + " x " + std::to_string(h) + " too large";
        return nullptr;
    }
    int sw = w, sh = h;
    if (minShortSide > 0) {
        int count = 0;
        tjscalingfactor* factors = tjGetScalingFactors(&count);
        for (int i = 0; factors && i < count; ++i) {
            int fw = TJSCALED(w, factors[i]), fh = TJSCALED(h, factors[i]);
            if (std::min(fw, fh) >= std::min(minShortSide, std::min(w, h)) && int64_t(fw) * fh < int64_t(sw) * sh) {
                sw = fw;
                sh = fh;
            }
        }
    }
    std::vector<uint8_t> rgba;
    try {
        rgba.resize(size_t(sw) * size_t(sh) * 4);
    } catch (const std::bad_alloc&) {
        error = "out of memory for " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return nullptr;
    }
    // Stop at the first warning (a truncated or damaged stream) and bound progressive scans so bad input can't hang.
    const int quality = minShortSide > 0 ? TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE : TJFLAG_ACCURATEDCT;
    const int flags = quality | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(tj.get(), data, static_cast<unsigned long>(size), rgba.data(), sw, sw * 4, sh, TJPF_RGBA,
                      flags) != 0) {
        error = std::string("corrupt JPEG data (") + tjGetErrorStr2(tj.get()) + ")";
        return nullptr;
    }
    // Opaque pixels: already premultiplied.
    return Image::create(sw, sh, std::move(rgba));
}

}  // namespace vl
