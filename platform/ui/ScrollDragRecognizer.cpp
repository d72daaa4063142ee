/*
 * Turns the movement of one finger into scrolling of the ScrollView it is attached to. A
 * touch-down picks the finger and its start point; moves are then measured against the slop, and
 * once it is passed they become offsets for dragTo. A lift or a cancel hands over to dragEnded.
 * The gesture state separates the phases: Possible while waiting, Began and Changed while
 * scrolling.
 */
#include "platform/ui/ScrollDragRecognizer.h"

#include <cmath>

#include "platform/ui/ScrollView.h"

namespace vl {

ScrollView* ScrollDragRecognizer::scrollView() const { return dynamic_cast<ScrollView*>(view()); }

Point ScrollDragRecognizer::fingerLocation() const {
    ScrollView* sv = scrollView();
    if (!sv) return finger_->windowLocation();
    // In the view's own axes, without the scroll offset: a turned view scrolls along its turned axes.
    Point p = finger_->locationInView(sv), offset = sv->contentOffset();
    // Without the subtraction, each scroll step would shift the reading of a finger that had not
    // moved.
    return {p.x - offset.x, p.y - offset.y};
}

void ScrollDragRecognizer::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    if (finger_) return;  // the first finger drives the drag
    finger_ = *touches.begin();
    start_ = fingerLocation();
}

void ScrollDragRecognizer::touchesMoved(const std::set<Touch*>& touches, const Event&) {
    ScrollView* sv = scrollView();
    if (!finger_ || !touches.count(finger_) || !sv) return;
    Point p = fingerLocation();
    if (state() == GestureState::Possible) {
        if (!sv->isScrollEnabled()) return;
        double dx = p.x - start_.x, dy = p.y - start_.y;
        // The larger component picks the axis, a tie going to horizontal: dx 6, dy 9 is vertical,
        // and its length of about 10.8 passes the slop of 10.
        bool horizontal = std::fabs(dx) >= std::fabs(dy);
        bool along = horizontal ? sv->canScrollHorizontally() : sv->canScrollVertically();
        if (!along || std::hypot(dx, dy) <= ScrollView::kDragSlop) return;
        // Measuring from here rather than from start_ keeps the content from jumping by the slop
        // distance.
        origin_ = p;
        startOffset_ = sv->contentOffset();
        setState(GestureState::Began);
        if (state() == GestureState::Began) sv->dragBegan();
        return;
    }
    // The offset runs against the finger: 30 points to the right lower offset.x by 30.
    sv->dragTo({startOffset_.x - (p.x - origin_.x), startOffset_.y - (p.y - origin_.y)});
    setState(GestureState::Changed);
}

void ScrollDragRecognizer::touchesEnded(const std::set<Touch*>& touches, const Event&) {
    if (!finger_ || !touches.count(finger_)) return;
    finger_ = nullptr;
    if (state() == GestureState::Began || state() == GestureState::Changed) {
        if (ScrollView* sv = scrollView()) sv->dragEnded();
        setState(GestureState::Ended);
    } else {
        setState(GestureState::Failed);
    }
}

void ScrollDragRecognizer::touchesCancelled(const std::set<Touch*>& touches, const Event& event) {
    if (!finger_ || !touches.count(finger_)) return;
    finger_ = nullptr;
    if (ScrollView* sv = scrollView()) sv->dragEnded();
    GestureRecognizer::touchesCancelled(touches, event);
}

void ScrollDragRecognizer::reset() {
    finger_ = nullptr;
    GestureRecognizer::reset();
}

}  // namespace vl
