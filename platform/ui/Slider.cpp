/*
 * Maps a value between a minimum and a maximum to a thumb position and back, and draws the two
 * tracks and the thumb. Touches go through beginTracking, continueTracking and endTracking, which
 * turn the finger's x into a value with valueForThumbCenter and store it through setValue. Only
 * the tracking methods and accessibilitySetValue send actions. Sizes and images depend on the
 * control state, so geometry is computed afresh at each use.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cstdio>

namespace vl {

Slider::Slider(const Rect& frame) : Control(frame) {}

// The first entry found wins, tried in this order: the whole state, its Selected part, its
// Highlighted part, its Disabled part, then Normal. With images for Selected and Normal only, a
// slider both selected and highlighted gets the Selected one. With no match the result is an empty
// image or null, which callers replace by a default look.
template <class T>
T Slider::forState(const std::map<unsigned, T>& m, unsigned state) {
    for (unsigned s : {state, state & unsigned(ControlStateSelected), state & unsigned(ControlStateHighlighted),
                       state & unsigned(ControlStateDisabled), unsigned(ControlStateNormal)}) {
        auto it = m.find(s);
        if (it != m.end()) return it->second;
    }
    return T{};
}

void Slider::setValue(double value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    value = std::clamp(value, min_, std::max(min_, max_));
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

bool Slider::accessibilitySetValue(double value) {
    if (!isEnabled()) return false;
    // An action handler may drop the last outside reference; this one keeps the slider alive for
    // the second send.
    auto keep = weak_from_this().lock();
    const double before = value_;
    setValue(value);
    if (value_ != before) sendActionsForControlEvent(ControlEvent::ValueChanged);
    sendActionsForControlEvent(ControlEvent::TouchUpInside);
    return true;
}

void Slider::setMinimumValue(double v) {
    min_ = v;
    // A minimum above the maximum pulls the maximum along: 0..1 with a new minimum of 5 becomes
    // 5..5, and the value becomes 5.
    if (max_ < min_) max_ = min_;
    setValue(value_);
    // setValue returns early when the value stays the same, yet the thumb's place in the new range
    // may differ.
    setNeedsDisplay();
}

void Slider::setMaximumValue(double v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    setValue(value_);
    setNeedsDisplay();
}

void Slider::setMinimumTrackImage(StretchableImage image, unsigned state) {
    minTrack_[state] = std::move(image);
    setNeedsDisplay();
}

void Slider::setMaximumTrackImage(StretchableImage image, unsigned state) {
    maxTrack_[state] = std::move(image);
    setNeedsDisplay();
}

void Slider::setThumbImage(ImagePtr image, unsigned state) {
    thumb_[state] = std::move(image);
    setNeedsDisplay();
}

Size Slider::thumbSize() const {
    ImagePtr t = forState(thumb_, state());
    return t ? t->size() : Size{23, 23};
}

Rect Slider::trackRect() const {
    StretchableImage img = forState(minTrack_, state());
    double h = img ? img.size().height : 3;
    Rect b = bounds();
    return {b.minX(), b.midY() - h / 2, b.width(), h};
}

Rect Slider::thumbRect() const {
    Size t = thumbSize();
    Rect b = bounds();
    double range = max_ - min_;
    // An empty range puts the thumb at the left end instead of dividing by zero.
    double k = range > 0 ? (value_ - min_) / range : 0;
    // The thumb travels the width less its own: in bounds 223 wide from 0 with a 23 point thumb,
    // 0.25 of the range gives x 50 and a centre at 61.5.
    double x = b.minX() + k * std::max(0.0, b.width() - t.width);
    return {x, b.midY() - t.height / 2, t.width, t.height};
}

Rect Slider::drawnArea() const {
    Rect b = bounds(), t = thumbRect();
    // Images may be taller than the bounds, so the area grows to the tallest part.
    double h = std::max({b.height(), t.height(), forState(maxTrack_, state()).size().height, trackRect().height()});
    return {b.minX(), b.midY() - h / 2, b.width(), h};
}

// The inverse of thumbRect: with the same 223 point bounds, a centre at 61.5 gives (61.5 - 11.5) /
// 200 = 0.25 of the range. Positions past either end clamp to it.
double Slider::valueForThumbCenter(double x) const {
    Size t = thumbSize();
    Rect b = bounds();
    double span = b.width() - t.width;
    // A slider no wider than its thumb leaves no travel to divide by.
    if (span <= 0) return min_;
    double k = std::clamp((x - t.width / 2 - b.minX()) / span, 0.0, 1.0);
    return min_ + k * (max_ - min_);
}

void Slider::track(double x) {
    double before = value_;
    setValue(valueForThumbCenter(x));
    if (continuous_ && value_ != before) sendActionsForControlEvent(ControlEvent::ValueChanged);
}

bool Slider::beginTracking(Touch* touch, const Event&) {
    Point p = touch->locationInView(this);
    Rect thumb = thumbRect();
    // Stored before track can move the thumb, so a jump to the finger counts as a change in
    // endTracking.
    startValue_ = value_;
    if (thumb.insetBy(-kThumbGrip, -kThumbGrip).contains(p)) {
        // Pressed 3 points right of the centre, the thumb stays put, and a later finger x of 103
        // puts its centre at 100.
        grip_ = p.x - thumb.midX();
    } else {
        grip_ = 0;
        track(p.x);
    }
    return true;
}

bool Slider::continueTracking(Touch* touch, const Event&) {
    track(touch->locationInView(this).x - grip_);
    return true;
}

void Slider::endTracking(Touch* touch, const Event&) {
    setValue(valueForThumbCenter(touch->locationInView(this).x - grip_));
    // Compared with the touch-down value, so a drag that ends where it began sends nothing.
    if (!continuous_ && value_ != startValue_) sendActionsForControlEvent(ControlEvent::ValueChanged);
}

std::string Slider::stateDescription() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, " value=%.4g", value_);
    return Control::stateDescription() + buf;
}

void Slider::draw(Canvas& canvas, const Rect& rect) {
    unsigned s = state();
    Rect track = trackRect();
    Rect thumb = thumbRect();
    double split = thumb.midX();
    StretchableImage minImg = forState(minTrack_, s), maxImg = forState(maxTrack_, s);
    cairo_t* cr = canvas.cairo();

    // Each track is drawn whole-width stretched only up to the split, as a clipped part.
    cairo_save(cr);
    // The clip ends exactly at the split, where the other track's clip starts. On the other sides
    // it reaches a thumb size beyond rect, leaving room for images taller than the bounds.
    cairo_rectangle(cr, rect.minX() - thumb.width(), rect.minY() - thumb.height(), split - rect.minX() + thumb.width(),
                    rect.height() + 2 * thumb.height());
    cairo_clip(cr);
    // The width never falls below the image's own, so the caps are not squeezed near the left end;
    // the clip cuts off the excess.
    if (minImg) canvas.drawStretchableImage(minImg, {track.minX(), track.minY(), std::max(split - track.minX(), minImg.size().width), track.height()});
    else canvas.fillRect(track, Color{0.0f, 0.48f, 1.0f, 1});
    cairo_restore(cr);

    cairo_save(cr);
    cairo_rectangle(cr, split, rect.minY() - thumb.height(), rect.maxX() - split + thumb.width(), rect.height() + 2 * thumb.height());
    cairo_clip(cr);
    if (maxImg) {
        double w = std::max(track.maxX() - split, maxImg.size().width);
        double h = maxImg.size().height;
        // Anchored at the right end, so when w exceeds the space left, the surplus lies left of
        // the split and is clipped.
        canvas.drawStretchableImage(maxImg, {track.maxX() - w, rect.midY() - h / 2, w, h});
    } else {
        canvas.fillRect(track, Color{0.72f, 0.72f, 0.74f, 1});
    }
    cairo_restore(cr);

    if (ImagePtr t = forState(thumb_, s)) {
        canvas.drawImage(t, thumb);
    } else {
        cairo_new_path(cr);
        // Half a point less radius keeps the one-point outline inside the thumb: 23 wide gives
        // radius 11, and the stroke reaches 11.5.
        cairo_arc(cr, thumb.midX(), thumb.midY(), thumb.width() / 2 - 0.5, 0, 6.283185307179586);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

}  // namespace vl
