#include "platform/graphics/JPEGEncoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/PixelFormat.h"

namespace vl {

std::vector<uint8_t> JPEGEncoder::encode(const Image& image, double quality) {
    // An upright picture (every working image) is copied once, to be unpremultiplied.
    ImagePtr turned = image.orientation() == ImageOrientation::Up ? nullptr : applyOrientation(image);
    if (image.orientation() != ImageOrientation::Up && !turned) {
        logLine("Cannot encode JPEG: out of memory");
        return {};
    }
    const Image& upright = turned ? *turned : image;
    std::vector<uint8_t> rgba = upright.pixels();
    const int w = upright.pixelWidth(), h = upright.pixelHeight();
    pixels::unpremultiply(rgba.data(), size_t(w) * size_t(h));
    const int q = std::clamp(static_cast<int>(std::lround((std::isnan(quality) ? 1.0 : quality) * 100)), 1, 100);

    tjhandle tj = tjInitCompress();
    if (!tj) {
        logLine("Cannot encode JPEG: cannot start the encoder");
        return {};
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    std::vector<uint8_t> result;
    if (tjCompress2(tj, rgba.data(), w, w * 4, h, TJPF_RGBA, &out, &outSize, TJSAMP_444, q, TJFLAG_ACCURATEDCT) == 0) {
        result.assign(out, out + outSize);
    } else {
        logLine(std::string("Cannot encode JPEG: ") + tjGetErrorStr2(tj));
    }
    tjFree(out);
    tjDestroy(tj);
    return result;
}

bool JPEGEncoder::writeFile(const Image& image, double quality, const std::string& path) {
    std::vector<uint8_t> bytes = encode(image, quality);
    if (bytes.empty()) return false;
    std::string error;
    if (!paths::writeFileAtomically(path, bytes.data(), bytes.size(), &error)) {
        logLine("Cannot write JPEG " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace vl
