#include "tools/thumbs/EngineThumbnailRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "effects/EffectCatalogue.h"
#include "effects/MultiProgramUI.h"
#include "effects/SecondPhotoEffect.h"
#include "engine/ES2Renderer.h"
#include "engine/EffectRegistry.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageResize.h"
#include "platform/ui/View.h"

namespace vl::thumbs {

namespace {

// The lists no effect names show the photo as it stands.
constexpr std::string_view kUnedited = "INPUT";

// Premultiplied RGBA bytes, top row first, into the canvas's premultiplied native-endian ARGB words.
void copyToCanvas(const Image& image, resgen::Canvas& canvas) {
    // Cairo requires a flush before its pixels are touched directly, and the mark_dirty at the end
    // so that it notices the change. The loops run over the canvas's size, so the image must be at
    // least as large; render checks that they are equal.
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < canvas.height(); ++y) {
        // The stride is in bytes and may exceed four times the width, so the row's start is worked
        // out before the cast to words.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const uint8_t* p = image.pixel(x, y);
            // Shifting gives the right word on either byte order: R, G, B, A of 16, 32, 48, 255
            // become 0xFF102030.
            row[x] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[2]};
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Corners of the wash, top left, top right, bottom left, bottom right: dark blue, orange, plum, pale yellow.
ImagePtr colourWash(int w, int h) {
    constexpr double corners[4][3] = {{0.08, 0.15, 0.45}, {0.95, 0.55, 0.2}, {0.55, 0.1, 0.45}, {1.0, 0.92, 0.65}};
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Dividing by the size less one puts the corner colours exactly on the edge pixels; a
            // side of one pixel uses 0 to avoid dividing by zero.
            const double u = w > 1 ? double(x) / (w - 1) : 0, v = h > 1 ? double(y) / (h - 1) : 0;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Blends along the top and bottom edges, then between them. At the exact centre,
                // red is 0.515 above and 0.775 below, so 0.645, stored as 164.
                const double top = corners[0][c] * (1 - u) + corners[1][c] * u;
                const double bottom = corners[2][c] * (1 - u) + corners[3][c] * u;
                p[c] = static_cast<uint8_t>(std::lround(255 * (top * (1 - v) + bottom * v)));
            }
            p[3] = 255;
        }
    return Image::create(w, h, std::move(px));
}

}  // namespace

// Defined here because the header only declares ES2Renderer, and destroying the unique_ptr needs
// the complete type.
EngineThumbnailRenderer::EngineThumbnailRenderer() = default;
EngineThumbnailRenderer::~EngineThumbnailRenderer() = default;

std::unique_ptr<EngineThumbnailRenderer> EngineThumbnailRenderer::create(const ImagePtr& photo,
                                                                         const std::string& workFolder) {
    if (!photo) {
        logLine("Thumbnails: no photo");
        return nullptr;
    }
    installEffectDispatch();
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<EngineThumbnailRenderer> self(new EngineThumbnailRenderer());
    self->renderer_ = ES2Renderer::create(WorkingImageFile(workFolder));
    if (!self->renderer_) return nullptr;  // the renderer logged why
    self->bar_ = std::make_shared<View>(Rect{0, 0, 320, 70});
    self->secondPhoto_ = colourWash(photo->pixelWidth(), photo->pixelHeight());
    self->renderer_->openImage(photo, true);
    return self;
}

ImagePtr EngineThumbnailRenderer::renderPreset(std::string_view modeName, int row) {
    // A name of no row would give the pass-through effect: that effect is not built yet.
    if (!EffectRegistry::find(modeName)) return nullptr;
    // Must come first: both casts below examine the effect this call makes current.
    renderer_->setEffect(modeName, bar_.get());
    if (dynamic_cast<SecondPhotoEffect*>(renderer_->currentEffect()))
        renderer_->setBufferSecondTexture2(secondPhoto_, false);
    // The row is passed as decimal text, so row 3 is "3". An effect of another type is rendered
    // without regard to the row.
    if (auto* effect = dynamic_cast<MultiProgramUI*>(renderer_->currentEffect())) effect->modePicked(std::to_string(row));
    renderer_->renderImage(true);
    return renderer_->lastReadBack();
}

bool EngineThumbnailRenderer::render(const resgen::PresetThumbnail& preset, resgen::Canvas& canvas) {
    const std::string_view name = preset.effect.empty() ? kUnedited : preset.effect;
    ImagePtr picture = renderPreset(name, preset.row);
    if (picture && picture->pixelWidth() == canvas.width() && picture->pixelHeight() == canvas.height()) {
        copyToCanvas(*picture, canvas);
        return true;
    }
    if (picture) logLine("Thumbnails: " + std::string(preset.file) + " came back at the wrong size");
    return neutral_.render(preset, canvas);
}

ImagePtr EngineThumbnailRenderer::squarePhoto(const Image& source, int pixels) {
    // Crop the picture as it is seen, not as it is stored.
    ImagePtr upright;
    if (source.orientation() != ImageOrientation::Up) {
        const Size size = source.size();
        // Points times scale gives pixels, and adding 0.5 rounds instead of truncating: 33.333
        // points at scale 3 make 100, not 99.
        upright = resizeImage(source, static_cast<int>(size.width * source.scale() + 0.5),
                              static_cast<int>(size.height * source.scale() + 0.5));
        if (!upright) return nullptr;
    }
    const Image& photo = upright ? *upright : source;
    const int w = photo.pixelWidth(), h = photo.pixelHeight();
    const int side = std::min(w, h);
    // A 640 x 481 photo gives side 481, left 79 and top 0; the odd pixel is dropped on the right.
    const int left = (w - side) / 2, top = (h - side) / 2;
    std::vector<uint8_t> square(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        std::memcpy(&square[static_cast<size_t>(y) * side * 4], photo.pixel(left, top + y),
                    static_cast<size_t>(side) * 4);
    ImagePtr crop = Image::create(side, side, std::move(square));
    return crop ? resizeImage(*crop, pixels, pixels) : nullptr;
}

}  // namespace vl::thumbs
