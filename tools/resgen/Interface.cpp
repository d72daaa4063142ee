// Interface images, drawn at 2x: the processing overlay, backgrounds, bars, buttons in their states.

#include <cmath>

#include "tools/resgen/Registry.h"
#include "tools/resgen/Style.h"
#include "tools/resgen/Text.h"

namespace vl::resgen {
namespace {

// A canvas of w x h points at 2x, its context scaled so painters draw in points.
Canvas points(double w, double h) {
    Canvas canvas(static_cast<int>(std::lround(w * style::scale)), static_cast<int>(std::lround(h * style::scale)));
    cairo_scale(canvas.cr(), style::scale, style::scale);
    return canvas;
}

// The processing overlay: 200 x 160 points, a dark rounded panel with a spinner and a caption.
Canvas proc() {
    Canvas canvas = points(200, 160);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0.5, 0.5, 199, 159, 18);
    cairo_set_source_rgba(cr, 0.06, 0.06, 0.07, 0.78);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6.0;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.2 + 0.8 * i / 11.0);
        cairo_move_to(cr, 100 + 14 * std::cos(a), 66 + 14 * std::sin(a));
        cairo_line_to(cr, 100 + 26 * std::cos(a), 66 + 26 * std::sin(a));
        cairo_stroke(cr);
    }
    setRgb(cr, style::ink);
    Text::draw(cr, "Processing", 100, 124, 18);
    return canvas;
}

}  // namespace

void addInterface(Registry& registry) {
    registry.add("proc.png", proc);
}

}  // namespace vl::resgen
