/*
 * Draws small pictograms as cairo vector paths with hard-coded coordinates. Each function builds a
 * path and then strokes or fills it, which empties the path, so every shape starts fresh. Two
 * local helpers split that work differently: one strokes its segment at once, the other only adds
 * a ring and leaves the painting to its caller. Colour and line style come from the context, and
 * the two icons that alter them put them back before returning.
 */
#include "tools/resgen/Icons.h"

#include <cmath>

#include "tools/resgen/Style.h"

namespace vl::resgen::icons {
namespace {
constexpr double pi = 3.141592653589793;

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}
// Adds the circle without painting it, so the caller must stroke or fill. The new sub-path keeps
// cairo_arc from drawing a joining line from a current point left by earlier path calls.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
}
}  // namespace

void photo(cairo_t* cr) {
    roundedRect(cr, 3, 5, 18, 14, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 5, 17);
    cairo_line_to(cr, 10, 11);
    cairo_line_to(cr, 13.5, 14.5);
    cairo_line_to(cr, 15.5, 12.5);
    cairo_line_to(cr, 19, 17);
    cairo_close_path(cr);
    cairo_fill(cr);
    circle(cr, 16, 9, 1.6);
    cairo_fill(cr);
}

void sliders(cairo_t* cr) {
    const double knobs[3] = {8, 15, 11};
    for (int i = 0; i < 3; ++i) {
        const double y = 6 + i * 6;
        // The track stops at the knob's rim because the ring is not filled. With the knob at 8,
        // the pieces run from 4 to 5.8 and from 10.2 to 20.
        line(cr, 4, y, knobs[i] - 2.2, y);
        line(cr, knobs[i] + 2.2, y, 20, y);
        circle(cr, knobs[i], y, 2.2);
        cairo_stroke(cr);
    }
}

void colours(cairo_t* cr, double alpha) {
    const double centres[3][2] = {{12, 8.5}, {8.5, 14.5}, {15.5, 14.5}};
    const double tints[3][3] = {{0.95, 0.3, 0.3}, {0.3, 0.85, 0.4}, {0.3, 0.55, 1.0}};
    cairo_pattern_t* ink = cairo_get_source(cr);
    // cairo_get_source lends its pattern without a reference, and setting the tint below makes the
    // context drop its own. This extra reference keeps the ink alive until the destroy at the end.
    cairo_pattern_reference(ink);
    for (int i = 0; i < 3; ++i) {
        circle(cr, centres[i][0], centres[i][1], 5);
        cairo_set_source_rgba(cr, tints[i][0], tints[i][1], tints[i][2], 0.55 * alpha);
        cairo_fill_preserve(cr);
        // Only the fill is scaled by alpha; the outline keeps the caller's ink. The last pass also
        // leaves that ink as the source again.
        cairo_set_source(cr, ink);
        cairo_stroke(cr);
    }
    cairo_pattern_destroy(ink);
}

void wand(cairo_t* cr) {
    line(cr, 4, 20, 15, 9);
    line(cr, 13, 11, 15.5, 13.5);
    auto sparkle = [&](double x, double y, double r) {
        line(cr, x - r, y, x + r, y);
        line(cr, x, y - r, x, y + r);
    };
    sparkle(18, 6, 2.5);
    sparkle(10, 5, 1.6);
    sparkle(19.5, 14, 1.6);
}

void brush(cairo_t* cr) {
    line(cr, 20, 4, 11.5, 12.5);
    cairo_move_to(cr, 11, 12);
    cairo_curve_to(cr, 8, 11, 6, 13.5, 6, 16);
    cairo_curve_to(cr, 6, 18, 5, 19.5, 3.5, 20.5);
    cairo_curve_to(cr, 7, 21, 12.5, 20, 12.5, 14.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void check(cairo_t* cr) {
    cairo_move_to(cr, 4.5, 12.5);
    cairo_line_to(cr, 9.5, 17.5);
    cairo_line_to(cr, 19.5, 6.5);
    cairo_stroke(cr);
}

void share(cairo_t* cr) {
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 5, 10);
    cairo_line_to(cr, 5, 20);
    cairo_line_to(cr, 19, 20);
    cairo_line_to(cr, 19, 10);
    cairo_line_to(cr, 16, 10);
    cairo_stroke(cr);
    line(cr, 12, 15, 12, 3.5);
    cairo_move_to(cr, 8.5, 7);
    cairo_line_to(cr, 12, 3.5);
    cairo_line_to(cr, 15.5, 7);
    cairo_stroke(cr);
}

void tune(cairo_t* cr) {
    const double knobs[3] = {15, 8, 13};
    for (int i = 0; i < 3; ++i) {
        const double x = 6 + i * 6;
        line(cr, x, 4, x, knobs[i] - 2.2);
        line(cr, x, knobs[i] + 2.2, x, 20);
        circle(cr, x, knobs[i], 2.2);
        cairo_stroke(cr);
    }
}

void grid(cairo_t* cr) {
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) roundedRect(cr, 4.5 + i * 8.5, 4.5 + j * 8.5, 6.5, 6.5, 1.5);
    cairo_stroke(cr);
}

void circleMask(cairo_t* cr) {
    const double dashes[2] = {2.2, 2.2};
    // The dash pattern belongs to the saved state, so the restore keeps it off later strokes. The
    // path does not, so the ring must be stroked before the restore.
    cairo_save(cr);
    cairo_set_dash(cr, dashes, 2, 0);
    circle(cr, 12, 12, 8);
    cairo_stroke(cr);
    cairo_restore(cr);
    circle(cr, 12, 12, 3);
    cairo_fill(cr);
}

void plusCircle(cairo_t* cr) {
    circle(cr, 12, 12, 8.5);
    cairo_stroke(cr);
    line(cr, 12, 8, 12, 16);
    line(cr, 8, 12, 16, 12);
}

void trash(cairo_t* cr) {
    line(cr, 5, 7, 19, 7);
    cairo_move_to(cr, 9.5, 7);
    cairo_line_to(cr, 10, 4.5);
    cairo_line_to(cr, 14, 4.5);
    cairo_line_to(cr, 14.5, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 6.5, 7);
    cairo_line_to(cr, 7.5, 20);
    cairo_line_to(cr, 16.5, 20);
    cairo_line_to(cr, 17.5, 7);
    cairo_stroke(cr);
    line(cr, 10.5, 10, 10.5, 17);
    line(cr, 13.5, 10, 13.5, 17);
}

void invert(cairo_t* cr) {
    circle(cr, 12, 12, 8.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 12, 3.5);
    // Cairo's y axis points down, so this arc runs from the top (12 - 8.5 = 3.5) through the right
    // side to the bottom. Closing it adds the vertical diameter, giving a solid right half.
    cairo_arc(cr, 12, 12, 8.5, -pi / 2, pi / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void match(cairo_t* cr) {
    roundedRect(cr, 2.5, 4, 11, 9, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, 10.5, 11, 11, 9, 1.5);
    cairo_fill(cr);
}

}  // namespace vl::resgen::icons
