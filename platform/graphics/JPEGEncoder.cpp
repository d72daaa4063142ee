/*
 * Turns an Image into JPEG bytes and writes them to disk. encode brings the pixels upright, then
 * to straight colour where some alpha is below 255, and hands them to TurboJPEG in one call;
 * writeFile passes the result on to the atomic write. An empty vector is how encode tells
 * writeFile that it failed, and the reason has been logged by then.
 */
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
    // Null means either that no turn was needed or that it failed, so the next test asks the
    // orientation again to tell them apart.
    ImagePtr turned = image.orientation() == ImageOrientation::Up ? nullptr : applyOrientation(image);
    if (image.orientation() != ImageOrientation::Up && !turned) {
        logLine("Cannot encode JPEG: out of memory");
        return {};
    }
    const Image& upright = turned ? *turned : image;
    const int w = upright.pixelWidth(), h = upright.pixelHeight();
    const size_t count = size_t(w) * size_t(h);
    // An opaque picture (every working image) is its own straight colour and is encoded as it stands; any other
    // is copied and unpremultiplied first.
    const uint8_t* rgba = upright.pixels().data();
    std::vector<uint8_t> straight;
    if (!pixels::opaque(rgba, count)) {
        straight = upright.pixels();
        pixels::unpremultiply(straight.data(), count);
        rgba = straight.data();
    }
    // 0.85 gives 85, 0 is raised to 1, and NaN counts as 1.0, giving 100.
    const int q = std::clamp(static_cast<int>(std::lround((std::isnan(quality) ? 1.0 : quality) * 100)), 1, 100);

    tjhandle tj = tjInitCompress();
    if (!tj) {
        logLine("Cannot encode JPEG: cannot start the encoder");
        return {};
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    std::vector<uint8_t> result;
    if (tjCompress2(tj, rgba, w, w * 4, h, TJPF_RGBA, &out, &outSize, TJSAMP_444, q, TJFLAG_ACCURATEDCT) == 0) {
        result.assign(out, out + outSize);
    } else {
        logLine(std::string("Cannot encode JPEG: ") + tjGetErrorStr2(tj));
    }
    // TurboJPEG allocated this buffer, so tjFree must release it, and only after the copy above.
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
