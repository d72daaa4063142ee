/*
 * Recognises a held press with a timer on the main run loop. touchesBegan starts it once enough
 * fingers are down, and its callback moves the state from Possible to Began. timer_ is non-zero
 * only while that wait is on.
 */
#include "platform/ui/LongPressGestureRecognizer.h"

#include <cmath>

namespace vl {

// The timer's callback holds a raw this, so it must not outlive the recognizer.
LongPressGestureRecognizer::~LongPressGestureRecognizer() { cancelTimer(); }

void LongPressGestureRecognizer::touchesBegan(const std::set<Touch*>&, const Event&) {
    cancelTimer();
    int n = static_cast<int>(touches().size());
    if (n > touchesRequired_) {
        setState(GestureState::Failed);
        return;
    }
    if (n < touchesRequired_) return;
    start_ = locationInView(nullptr);
    timer_ = RunLoop::main().addTimer(duration_, [this] {
        timer_ = 0;
        if (state() == GestureState::Possible && static_cast<int>(touches().size()) == touchesRequired_)
            setState(GestureState::Began);
    });
}

void LongPressGestureRecognizer::touchesMoved(const std::set<Touch*>&, const Event&) {
    if (state() == GestureState::Possible) {
        // No wait is on while fingers are still missing, so movement is not judged yet.
        if (!timer_) return;
        Point p = locationInView(nullptr);
        // Straight-line distance from the start: with the default of 10, a move of 6 by 8 is still
        // allowed.
        if (std::hypot(p.x - start_.x, p.y - start_.y) > movement_) {
            cancelTimer();
            setState(GestureState::Failed);
        }
    } else {
        setState(GestureState::Changed);
    }
}

void LongPressGestureRecognizer::touchesEnded(const std::set<Touch*>&, const Event&) {
    cancelTimer();
    endOrFail();
}

void LongPressGestureRecognizer::reset() {
    cancelTimer();
    GestureRecognizer::reset();
}

void LongPressGestureRecognizer::cancelTimer() {
    if (timer_) RunLoop::main().cancelTimer(timer_);
    timer_ = 0;
}

}  // namespace vl
