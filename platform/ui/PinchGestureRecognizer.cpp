/*
 * Measures the gap between two touches against the gap stored when the second one landed, and
 * reports the ratio as a scale once the gap has changed enough.
 */
#include "platform/ui/PinchGestureRecognizer.h"

#include <cmath>

namespace vl {

double PinchGestureRecognizer::distance() const {
    if (touches().size() < 2) return 0;
    auto it = touches().begin();
    Point a = (*it)->windowLocation();
    Point b = (*++it)->windowLocation();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void PinchGestureRecognizer::touchesBegan(const std::set<Touch*>&, const Event& event) {
    if (!secondFingerCameDown()) return;
    startDistance_ = distance();
    lastTime_ = event.timestamp();
}

void PinchGestureRecognizer::touchesMoved(const std::set<Touch*>&, const Event& event) {
    if (touches().size() != 2 || startDistance_ <= 0) return;
    double d = distance();
    double s = d / startDistance_;
    double dt = event.timestamp() - lastTime_;
    // Uses the previous scale_, so it must run before scale_ is assigned: going from 1 to 1.1 in
    // 0.1 s gives 1 per second.
    if (dt > 0) velocity_ = (s - scale_) / dt;
    lastTime_ = event.timestamp();
    if (state() == GestureState::Possible) {
        if (std::fabs(d - startDistance_) < kThreshold) return;
        scale_ = s;
        setState(GestureState::Began);
    } else {
        scale_ = s;
        setState(GestureState::Changed);
    }
}

void PinchGestureRecognizer::touchesEnded(const std::set<Touch*>&, const Event&) {
    endOrFail();
}

void PinchGestureRecognizer::reset() {
    // With 0 here, touchesMoved ignores moves until a second finger sets a new start distance.
    startDistance_ = 0;
    scale_ = 1;
    velocity_ = 0;
    GestureRecognizer::reset();
}

}  // namespace vl
