#pragma once

#include "platform/ui/Slider.h"

namespace vl {

// The slider of every panel: a plain horizontal slider with no value bubble whose touch area reaches
// 10 points above and below its bounds, so a thin track is easy to hit with a finger.
class PanelSlider : public Slider {
public:
    static constexpr double kTouchMargin = 10;

    using Slider::Slider;
    static std::shared_ptr<PanelSlider> create(const Rect& frame = {}) { return std::make_shared<PanelSlider>(frame); }
    std::string className() const override { return "PanelSlider"; }

    // Top and left edges of the grown area are inside, bottom and right edges are not.
    bool pointInside(Point p, const Event* event) const override;
};

}  // namespace vl
