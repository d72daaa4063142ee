/*
 * Shows a strip of all hues and lets one finger pick from it. Touches lead to pick, which turns
 * the finger's place along the strip into a hue from 0 to 1, redraws and tells the delegate; draw
 * puts the marker at that hue.
 */
#include "platform/ui/HueStripView.h"

#include <algorithm>

#include "platform/ui/HSBColor.h"

namespace vl {

HueStripView::HueStripView(const Rect& frame) : View(frame) {}

void HueStripView::setColor(const Color& color) {
    // Only the hue is kept, so greys, like red, put the marker at the start. The delegate is not
    // told, unlike in pick.
    hue_ = HSBColor::fromColor(color).hue;
    setNeedsDisplay();
}

void HueStripView::pick(const std::set<Touch*>& touches) {
    if (!finger_ || !touches.count(finger_)) return;
    Point p = finger_->locationInView(this);
    Rect b = bounds();
    double t = vertical() ? (p.y - b.minY()) / b.height() : (p.x - b.minX()) / b.width();
    // A finger that slides off the strip keeps the nearest end: 250 points along a strip of 200
    // gives 1.25, held to 1.
    hue_ = std::clamp(t, 0.0, 1.0);
    setNeedsDisplay();
    if (delegate_) delegate_->huePicked(hue_, this);
}

void HueStripView::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    if (finger_) return;
    // Set before pick, which ignores touches that don't include finger_.
    finger_ = *touches.begin();
    pick(touches);
}

void HueStripView::touchesMoved(const std::set<Touch*>& touches, const Event&) { pick(touches); }

void HueStripView::touchesEnded(const std::set<Touch*>& touches, const Event&) {
    // Takes the final position before the finger is let go.
    pick(touches);
    if (finger_ && touches.count(finger_)) finger_ = nullptr;
}

void HueStripView::draw(Canvas& canvas, const Rect& rect) {
    cairo_t* cr = canvas.cairo();
    const bool v = vertical();
    cairo_save(cr);
    cairo_pattern_t* g = v ? cairo_pattern_create_linear(0, rect.minY(), 0, rect.maxY())
                           : cairo_pattern_create_linear(rect.minX(), 0, rect.maxX(), 0);
    // Seven stops, from red round to red, are enough: between neighbours only one channel changes,
    // and linearly, so the gradient matches the hue at each point. Halfway from red to yellow is
    // (1, 0.5, 0), hue 1/12.
    for (int i = 0; i <= 6; ++i) {
        Color c = HSBColor{i / 6.0, 1, 1}.toColor();
        cairo_pattern_add_color_stop_rgb(g, i / 6.0, c.r, c.g, c.b);
    }
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The marker: a white bar with a dark edge across the strip at the hue.
    Rect mark = v ? Rect{rect.minX(), rect.minY() + hue_ * rect.height() - 2, rect.width(), 4}
                  : Rect{rect.minX() + hue_ * rect.width() - 2, rect.minY(), 4, rect.height()};
    canvas.fillRect(mark, Color::white());
    canvas.strokeRect(mark.insetBy(-1, -1), Color::gray(0.1f, 0.8f));
    cairo_restore(cr);
}

}  // namespace vl
