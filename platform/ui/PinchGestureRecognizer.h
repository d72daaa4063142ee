#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace vl {

// Two fingers: scale is their distance over the distance when the second finger came down. Begins once the
// distance has changed by kThreshold points, then Changed at every move, Ended when a finger lifts.
class PinchGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kThreshold = 3;

    using GestureRecognizer::GestureRecognizer;
    std::string className() const override { return "PinchGestureRecognizer"; }

    double scale() const { return scale_; }
    void setScale(double s) { scale_ = s; }
    // Scale factor per second.
    double velocity() const { return velocity_; }

protected:
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void reset() override;

private:
    double distance() const;

    double startDistance_ = 0;
    double scale_ = 1;
    double velocity_ = 0;
    double lastTime_ = 0;
};

}  // namespace vl
