/*
 * Turns the touches of one finger into control events and runs the actions registered for them.
 * touchesBegan stores the finger in tracking_, and later touch calls act only on that finger until
 * it lifts, is cancelled or a tracking hook gives it up. Subclasses join in through those hooks.
 * Actions may disable the control in the middle of a touch, so handlers compare tracking_ again
 * after sending an event and clear it before the final ones.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/GestureRecognizer.h"

namespace vl {

int Control::addTarget(ControlEvent event, Action action) {
    int id = nextId_++;
    // An empty action is not stored, since calling it would throw; its id is used up all the same.
    if (action) targets_.push_back({id, event, std::move(action)});
    return id;
}

void Control::removeTarget(int id) {
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.id == id; }),
                   targets_.end());
}

void Control::removeAllTargets() { targets_.clear(); }

void Control::sendActionsForControlEvent(ControlEvent event) {
    // Keep the control alive and the list stable while actions run (one may remove this control).
    auto keep = weak_from_this().lock();
    // Works on copies: an action added during the run waits for the next event, and one removed
    // during it still runs.
    std::vector<Action> actions;
    for (auto& t : targets_)
        if (t.event == event) actions.push_back(t.action);
    for (auto& a : actions) a(this);
}

bool Control::accessibilityActivate() {
    if (!enabled_) return false;
    // Holds the control to the end of the method, as the touch-down action may drop its last other
    // owner.
    auto keep = weak_from_this().lock();
    setHighlighted(true);
    sendActionsForControlEvent(ControlEvent::TouchDown);
    setHighlighted(false);
    // As with a finger: a control its touch-down action disabled gets no lift.
    if (enabled_) sendActionsForControlEvent(ControlEvent::TouchUpInside);
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // enabled_ is already false here, so actions run by the cancel see the control disabled. The
    // event is null because no touch event caused this, and overrides of cancelTracking must allow
    // for that.
    if (!enabled && tracking_) cancelTracking(nullptr);
    setNeedsDisplay();
}

void Control::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    setNeedsDisplay();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

unsigned Control::state() const {
    // The flags combine as bits: highlighted and selected give 1 | 4 = 5.
    unsigned s = ControlStateNormal;
    if (highlighted_) s |= ControlStateHighlighted;
    if (!enabled_) s |= ControlStateDisabled;
    if (selected_) s |= ControlStateSelected;
    return s;
}

std::string Control::stateDescription() const {
    std::string out;
    auto add = [&](const char* w) { out += out.empty() ? w : std::string(",") + w; };
    if (highlighted_) add("highlighted");
    if (!enabled_) add("disabled");
    if (selected_) add("selected");
    return out.empty() ? "normal" : out;
}

// Negative insets grow the bounds: a 100 x 40 control accepts touches over 240 x 180.
bool Control::withinSlop(Point p) const { return bounds().insetBy(-kTouchSlop, -kTouchSlop).contains(p); }

void Control::touchesBegan(const std::set<Touch*>& touches, const Event& event) {
    if (tracking_ || !enabled_) return;
    Touch* t = *touches.begin();
    tracking_ = t;
    touchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvent(ControlEvent::TouchDown);
    if (tracking_ != t) return;  // the action disabled or removed us
    if (!beginTracking(t, event)) {
        // Not followed: the touch is finished for the control, but it stays highlighted until the lift.
        tracking_ = nullptr;
        ignoring_ = t;
    }
}

void Control::touchesMoved(const std::set<Touch*>& touches, const Event& event) {
    if (!tracking_ || !touches.count(tracking_)) return;
    Touch* t = tracking_;
    bool inside = withinSlop(t->locationInView(this));
    touchInside_ = inside;
    setHighlighted(inside);
    sendActionsForControlEvent(inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside);
    // The drag action may have disabled the control, which clears tracking_; the hook must not run
    // then.
    if (tracking_ != t) return;
    // A false answer ends the tracking quietly: neither a touch-up nor a cancel event follows.
    if (!continueTracking(t, event)) {
        tracking_ = nullptr;
        setHighlighted(false);
    }
}

void Control::touchesEnded(const std::set<Touch*>& touches, const Event& event) {
    if (ignoring_ && touches.count(ignoring_)) {
        ignoring_ = nullptr;
        setHighlighted(false);
        return;
    }
    if (!tracking_ || !touches.count(tracking_)) return;
    Touch* t = tracking_;
    // Cleared before the hook and the actions, so one that disables the control does not send
    // TouchCancel as well.
    tracking_ = nullptr;
    bool inside = withinSlop(t->locationInView(this));
    touchInside_ = inside;
    endTracking(t, event);
    setHighlighted(false);
    sendActionsForControlEvent(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Control::touchesCancelled(const std::set<Touch*>& touches, const Event& event) {
    if (ignoring_ && touches.count(ignoring_)) {
        ignoring_ = nullptr;
        setHighlighted(false);
    }
    if (!tracking_ || !touches.count(tracking_)) return;
    cancelTracking(&event);
}

bool Control::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) { return recognizer->view() == this; }

bool Control::beginTracking(Touch*, const Event&) { return true; }
bool Control::continueTracking(Touch*, const Event&) { return true; }
void Control::endTracking(Touch*, const Event&) {}

void Control::cancelTracking(const Event*) {
    // Also cleared first, so a cancel action that disables the control does not start a second
    // cancel.
    tracking_ = nullptr;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvent(ControlEvent::TouchCancel);
}

}  // namespace vl
