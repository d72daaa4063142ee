#include "platform/graphics/ImageResize.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/base/Log.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/RowBands.h"

namespace vl {
namespace {

// Below this many output rows a band is not worth a thread of its own.
constexpr int kRowsPerBand = 96;
constexpr int kMaxBands = 8;

// Output rows [y0, y1) of the whole resize: each band maps its rows onto the input exactly as the whole would, and
// reads the input rows its filter needs beyond its own.
bool resizeBand(const Image& in, uint8_t* out, int w, int h, int y0, int y1) {
    const float xScale = float(w) / float(in.pixelWidth()), yScale = float(h) / float(in.pixelHeight());
    uint8_t* rows = out + size_t(y0) * w * 4;
    // The pixels are premultiplied already, so stb must not weight by alpha again.
    if (stbir_resize_subpixel(in.pixels().data(), in.pixelWidth(), in.pixelHeight(), 0, rows, w, y1 - y0, 0,
                              STBIR_TYPE_UINT8, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                              STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
                              nullptr, xScale, yScale, 0.0f, float(y0)) == 0)
        return false;
    // Filter overshoot can leave a colour above its alpha, which is no valid premultiplied pixel.
    const uint8_t* end = rows + size_t(y1 - y0) * w * 4;
    for (uint8_t* p = rows; p < end; p += 4)
        for (int c = 0; c < 3; ++c) p[c] = std::min(p[c], p[3]);
    return true;
}

}  // namespace

ImagePtr resizeImage(const Image& image, int w, int h) {
    if (!imageSizeAllowed(w, h)) {
        logLine("Cannot resize image to " + std::to_string(w) + " x " + std::to_string(h));
        return nullptr;
    }
    // Only a picture to be turned is copied first.
    ImagePtr turned = image.orientation() == ImageOrientation::Up ? nullptr : applyOrientation(image);
    if (image.orientation() != ImageOrientation::Up && !turned) return nullptr;
    const Image& upright = turned ? *turned : image;
    if (upright.pixelWidth() == w && upright.pixelHeight() == h) return turned ? turned : applyOrientation(image);
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    // A working-size picture is resized in bands on several cores: the filter costs far more than the threads.
    const int bands = bandCount(h, kRowsPerBand, kMaxBands);
    std::atomic<bool> ok{true};
    forEachBand(bands, [&](int b) {
        if (!resizeBand(upright, out.data(), w, h, h * b / bands, h * (b + 1) / bands)) ok = false;
    });
    if (!ok) {
        logLine("Cannot resize image to " + std::to_string(w) + " x " + std::to_string(h));
        return nullptr;
    }
    return Image::create(w, h, std::move(out), image.scale());
}

}  // namespace vl
