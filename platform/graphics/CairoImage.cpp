/*
 * Copies pixels between Image's packed RGBA rows and cairo's ARGB32 rows, one row at a time in
 * both directions. Neither result shares memory with its source, so either may be changed or freed
 * independently.
 */
#include "platform/graphics/CairoImage.h"

#include "platform/base/Log.h"
#include "platform/graphics/PixelFormat.h"

namespace vl {

cairo_surface_t* createCairoSurface(const Image& image) {
    int w = image.pixelWidth(), h = image.pixelHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // cairo reports failure through a surface in an error state, not a null pointer, so the status
    // is what has to be tested.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        logLine("Cannot make a " + std::to_string(w) + " x " + std::to_string(h) + " cairo surface");
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are found by cairo's stride, which may be larger than w * 4.
        pixels::rgbaToARGB32(image.pixel(0, y), reinterpret_cast<uint32_t*>(data + size_t(y) * stride), size_t(w));
    }
    // Tells cairo that the pixels were written behind its back; without it, cairo could keep using
    // cached content.
    cairo_surface_mark_dirty(surface);
    return surface;
}

ImagePtr imageFromCairoSurface(cairo_surface_t* surface, double scale) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        return nullptr;
    }
    // Finishes pending drawing, so that the memory read below holds the final pixels.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (w <= 0 || h <= 0 || !data) return nullptr;
    // The output has no row padding, so its rows start at y * w * 4 while the source's start at y
    // * stride.
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        pixels::argb32ToRGBA(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride), rgba.data() + size_t(y) * w * 4,
                             size_t(w));
    }
    return Image::create(w, h, std::move(rgba), scale);
}

}  // namespace vl
