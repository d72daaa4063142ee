/*
 * Lets a finger pick saturation across and brightness up a square of one hue, and draws that
 * square with a ring at the current choice. hsb_ is the shared state: touches, a new hue and
 * setColor all write it and ask for a redraw. Touches and hue changes also report to the delegate,
 * whereas setColor does not, so setting a colour from code causes no callback.
 */
#include "platform/ui/SaturationBrightnessView.h"

#include <algorithm>
#include <cmath>

namespace vl {

SaturationBrightnessView::SaturationBrightnessView(const Rect& frame) : View(frame) {}

void SaturationBrightnessView::setColor(const Color& color) {
    hsb_ = HSBColor::fromColor(color);
    setNeedsDisplay();
}

void SaturationBrightnessView::huePicked(double hue, HueStripView*) {
    hsb_.hue = std::clamp(hue, 0.0, 1.0);
    setNeedsDisplay();
    report();
}

void SaturationBrightnessView::report() {
    if (delegate_) delegate_->colorPicked(color(), this);
}

void SaturationBrightnessView::pick(const std::set<Touch*>& touches) {
    if (!finger_ || !touches.count(finger_)) return;
    Point p = finger_->locationInView(this);
    Rect b = bounds();
    // In bounds of 200 by 100, a touch at (50, 25) gives saturation 0.25 and brightness 0.75.
    // Clamping holds the choice at the edge when the finger slides outside.
    hsb_.saturation = std::clamp((p.x - b.minX()) / b.width(), 0.0, 1.0);
    hsb_.brightness = std::clamp(1 - (p.y - b.minY()) / b.height(), 0.0, 1.0);
    setNeedsDisplay();
    report();
}

void SaturationBrightnessView::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    // The first finger down owns the choice; others are ignored until it lifts.
    if (finger_) return;
    finger_ = *touches.begin();
    pick(touches);
}

void SaturationBrightnessView::touchesMoved(const std::set<Touch*>& touches, const Event&) { pick(touches); }

void SaturationBrightnessView::touchesEnded(const std::set<Touch*>& touches, const Event&) {
    // Takes the final position first, because pick() does nothing once finger_ is cleared.
    pick(touches);
    if (finger_ && touches.count(finger_)) finger_ = nullptr;
}

void SaturationBrightnessView::draw(Canvas& canvas, const Rect& rect) {
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
    // cairo_paint fills everything inside the clip, so this confines both gradients to rect.
    cairo_clip(cr);
    canvas.fillRect(rect, HSBColor{hsb_.hue, 1, 1}.toColor());
    // White to the left (no saturation), black to the bottom (no brightness).
    cairo_pattern_t* white = cairo_pattern_create_linear(rect.minX(), 0, rect.maxX(), 0);
    cairo_pattern_add_color_stop_rgba(white, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(white, 1, 1, 1, 1, 0);
    cairo_set_source(cr, white);
    cairo_paint(cr);
    cairo_pattern_destroy(white);
    // Black must go over white, since brightness scales the already whitened hue: red at half
    // saturation is (1, 0.5, 0.5), and half brightness makes it (0.5, 0.25, 0.25).
    cairo_pattern_t* black = cairo_pattern_create_linear(0, rect.minY(), 0, rect.maxY());
    cairo_pattern_add_color_stop_rgba(black, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(black, 1, 0, 0, 0, 1);
    cairo_set_source(cr, black);
    cairo_paint(cr);
    cairo_pattern_destroy(black);
    // The ring at the picked point, light on dark colours and dark on light ones.
    double x = rect.minX() + hsb_.saturation * rect.width(), y = rect.minY() + (1 - hsb_.brightness) * rect.height();
    // Brightness 0.8 with saturation 0.2 gets a dark ring; with saturation 0.9 it gets a white
    // one.
    double ring = hsb_.brightness > 0.6 && hsb_.saturation < 0.5 ? 0.1 : 1.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, ring, ring, ring, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace vl
