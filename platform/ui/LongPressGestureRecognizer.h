#pragma once

#include "platform/base/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"

namespace vl {

// numberOfTouchesRequired fingers held for minimumPressDuration without moving more than allowableMovement:
// Began when the time is up, Changed as the fingers move, Ended when they lift.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    ~LongPressGestureRecognizer() override;
    std::string className() const override { return "LongPressGestureRecognizer"; }

    double minimumPressDuration() const { return duration_; }
    void setMinimumPressDuration(double s) { duration_ = s; }
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int n) { touchesRequired_ = n < 1 ? 1 : n; }
    double allowableMovement() const { return movement_; }
    void setAllowableMovement(double points) { movement_ = points; }

protected:
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void reset() override;

private:
    void cancelTimer();

    double duration_ = 0.5;
    int touchesRequired_ = 1;
    double movement_ = 10;
    Point start_;
    RunLoop::TimerId timer_ = 0;
};

}  // namespace vl
