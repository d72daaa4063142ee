#include "platform/graphics/ImageResize.h"

#include <stb/stb_image_resize.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/Orientation.h"

namespace vl {

ImagePtr resizeImage(const Image& image, int w, int h) {
    if (!imageSizeAllowed(w, h)) {
        logLine("Cannot resize image to " + std::to_string(w) + " x " + std::to_string(h));
        return nullptr;
    }
    ImagePtr upright = applyOrientation(image);
    if (!upright) return nullptr;
    if (upright->pixelWidth() == w && upright->pixelHeight() == h) return upright;
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    // The pixels are premultiplied already, so stb must not weight by alpha again.
    int ok = stbir_resize_uint8_generic(upright->pixels().data(), upright->pixelWidth(), upright->pixelHeight(), 0,
                                        out.data(), w, h, 0, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                                        STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    if (!ok) {
        logLine("Cannot resize image to " + std::to_string(w) + " x " + std::to_string(h));
        return nullptr;
    }
    // Filter overshoot can leave a colour above its alpha, which is no valid premultiplied pixel.
    for (size_t i = 0; i < out.size(); i += 4) {
        for (int c = 0; c < 3; ++c) out[i + c] = std::min(out[i + c], out[i + 3]);
    }
    return Image::create(w, h, std::move(out), image.scale());
}

}  // namespace vl
