/*
 * Counts the lifts of a finger until taps_ is reached, which ends the gesture. After each earlier
 * lift a timer runs: the next touch cancels it, otherwise it fails the gesture and resets the
 * count. A second finger or too much movement fails the gesture as well.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include <cmath>

namespace vl {

// The timer's callback holds a bare this, so it must not outlive the recogniser.
TapGestureRecognizer::~TapGestureRecognizer() { cancelTimer(); }

void TapGestureRecognizer::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    cancelTimer();
    if (this->touches().size() > 1) {
        setState(GestureState::Failed);
        return;
    }
    Touch* t = *touches.begin();
    Point p = t->windowLocation();
    // The next tap may land up to 40 points (4 * 10) from the one before; start_ moves along with
    // each tap.
    if (count_ > 0 && std::hypot(p.x - start_.x, p.y - start_.y) > 4 * kAllowedMovement) {
        setState(GestureState::Failed);
        return;
    }
    start_ = p;
}

void TapGestureRecognizer::touchesMoved(const std::set<Touch*>& touches, const Event&) {
    for (Touch* t : touches) {
        Point p = t->windowLocation();
        if (std::hypot(p.x - start_.x, p.y - start_.y) > kAllowedMovement) {
            setState(GestureState::Failed);
            return;
        }
    }
}

void TapGestureRecognizer::touchesEnded(const std::set<Touch*>&, const Event&) {
    if (++count_ >= taps_) {
        setState(GestureState::Ended);
        return;
    }
    // Wait for the next tap; none in time means this was not our gesture.
    timer_ = RunLoop::main().addTimer(kTapInterval, [this] {
        timer_ = 0;
        if (state() == GestureState::Possible) {
            setState(GestureState::Failed);
            reset();
        }
    });
}

void TapGestureRecognizer::reset() {
    cancelTimer();
    count_ = 0;
    GestureRecognizer::reset();
}

void TapGestureRecognizer::cancelTimer() {
    if (timer_) RunLoop::main().cancelTimer(timer_);
    timer_ = 0;
}

}  // namespace vl
