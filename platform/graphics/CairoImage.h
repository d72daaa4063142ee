#pragma once

#include <cairo.h>

#include <memory>

#include "platform/graphics/Image.h"

namespace vl {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurfaceHandle = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

// Bridges between Image and cairo image surfaces (ARGB32). Pixels only: the orientation flag is not applied.
// A new surface (the caller destroys it), or null when cairo cannot make one.
cairo_surface_t* createCairoSurface(const Image& image);
// A copy of an ARGB32 surface's pixels as an Image; null for another format or a failed surface.
ImagePtr imageFromCairoSurface(cairo_surface_t* surface, double scale = 1.0);

}  // namespace vl
