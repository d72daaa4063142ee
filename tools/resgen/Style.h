#pragma once

#include <cairo.h>

namespace vl::resgen {

// The look shared by every interface image: dark graphite surfaces, light line icons, one blue-grey accent.
namespace style {
constexpr double scale = 2.0;  // interface images are drawn at twice their point size
constexpr double ink[3] = {0.88, 0.89, 0.9};
constexpr double accent[3] = {99 / 255.0, 151 / 255.0, 169 / 255.0};
constexpr double accentLight[3] = {0.62, 0.84, 0.92};
constexpr double surface[3] = {0.17, 0.18, 0.19};
constexpr double surfaceLight[3] = {0.27, 0.28, 0.3};
}  // namespace style

inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -1.5708, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 1.5708);
    cairo_arc(cr, x + r, y + h - r, r, 1.5708, 3.14159);
    cairo_arc(cr, x + r, y + r, r, 3.14159, 4.71239);
    cairo_close_path(cr);
}

inline void setRgb(cairo_t* cr, const double c[3], double alpha = 1.0) {
    cairo_set_source_rgba(cr, c[0], c[1], c[2], alpha);
}

}  // namespace vl::resgen
