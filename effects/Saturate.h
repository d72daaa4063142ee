#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// SATURATE: tone controls on luma (Brightness, Darkest, Gamma) that carry the colour along.
class Saturate : public SliderAdjustment {
public:
    Saturate();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slRed = nullptr;
    PanelSlider* slGreen = nullptr;
    PanelSlider* slBlue = nullptr;
};

}  // namespace vl
