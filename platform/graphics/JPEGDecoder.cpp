#include "platform/graphics/JPEGDecoder.h"

#include <turbojpeg.h>

#include <climits>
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
    std::vector<uint8_t> rgba;
    try {
        rgba.resize(size_t(w) * size_t(h) * 4);
    } catch (const std::bad_alloc&) {
        error = "out of memory for " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return nullptr;
    }
    // Stop at the first warning (a truncated or damaged stream) and bound progressive scans so bad input can't hang.
    const int flags = TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(tj.get(), data, static_cast<unsigned long>(size), rgba.data(), w, w * 4, h, TJPF_RGBA, flags) !=
        0) {
        error = std::string("corrupt JPEG data (") + tjGetErrorStr2(tj.get()) + ")";
        return nullptr;
    }
    // Opaque pixels: already premultiplied.
    return Image::create(w, h, std::move(rgba));
}

}  // namespace vl
