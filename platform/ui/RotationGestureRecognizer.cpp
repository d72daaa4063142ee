/*
 * Follows the angle of the line between two touches and reports its change since the second one
 * landed, adding up across full turns.
 */
#include "platform/ui/RotationGestureRecognizer.h"

#include <cmath>
#include <numbers>

namespace vl {

// Needs two touches, taken in the same order each time: swapping them would shift the result by
// pi.
double RotationGestureRecognizer::angle() const {
    auto it = touches().begin();
    Point a = (*it)->windowLocation();
    Point b = (*++it)->windowLocation();
    return std::atan2(b.y - a.y, b.x - a.x);
}

void RotationGestureRecognizer::touchesBegan(const std::set<Touch*>&, const Event& event) {
    if (!secondFingerCameDown()) return;
    startAngle_ = angle();
    tracking_ = true;
    lastTime_ = event.timestamp();
}

void RotationGestureRecognizer::touchesMoved(const std::set<Touch*>&, const Event& event) {
    if (!tracking_ || touches().size() != 2) return;
    // From a start of 3.0 to -3.0 the raw difference is -6.0; adding 2 pi gives about 0.28, the
    // short way round.
    double r = angle() - startAngle_;
    // Keep the turn continuous across the atan2 seam.
    while (r - rotation_ > std::numbers::pi) r -= 2 * std::numbers::pi;
    while (r - rotation_ < -std::numbers::pi) r += 2 * std::numbers::pi;
    double dt = event.timestamp() - lastTime_;
    if (dt > 0) velocity_ = (r - rotation_) / dt;
    lastTime_ = event.timestamp();
    rotation_ = r;
    if (state() == GestureState::Possible) {
        if (std::fabs(r) >= kThreshold) setState(GestureState::Began);
    } else {
        setState(GestureState::Changed);
    }
}

void RotationGestureRecognizer::touchesEnded(const std::set<Touch*>&, const Event&) {
    endOrFail();
}

void RotationGestureRecognizer::reset() {
    // A start angle of 0 is valid, so this flag, not the angle, tells touchesMoved to ignore
    // moves.
    tracking_ = false;
    rotation_ = 0;
    velocity_ = 0;
    GestureRecognizer::reset();
}

}  // namespace vl
