#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace vl {

// Two fingers turning: rotation in radians (clockwise on screen positive) since the second finger came
// down, velocity in radians per second. Begins after kThreshold radians.
class RotationGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kThreshold = 0.1;

    using GestureRecognizer::GestureRecognizer;
    std::string className() const override { return "RotationGestureRecognizer"; }

    double rotation() const { return rotation_; }
    void setRotation(double r) { rotation_ = r; }
    double velocity() const { return velocity_; }

protected:
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void reset() override;

private:
    double angle() const;

    double startAngle_ = 0;
    bool tracking_ = false;
    double rotation_ = 0;
    double velocity_ = 0;
    double lastTime_ = 0;
};

}  // namespace vl
