#pragma once

#include <cairo.h>

namespace vl::resgen::icons {

// Line icons on a 24 x 24 grid, stroked and filled in the current source colour. The caller places and scales
// the grid; every icon uses the current line width, round caps and joins, so the set looks of one hand.
void photo(cairo_t* cr);
void sliders(cairo_t* cr);
void colours(cairo_t* cr, double alpha);
void wand(cairo_t* cr);
void brush(cairo_t* cr);
void check(cairo_t* cr);
void share(cairo_t* cr);
void tune(cairo_t* cr);
void grid(cairo_t* cr);
void circleMask(cairo_t* cr);
void plusCircle(cairo_t* cr);
void trash(cairo_t* cr);
void invert(cairo_t* cr);
void match(cairo_t* cr);

}  // namespace vl::resgen::icons
