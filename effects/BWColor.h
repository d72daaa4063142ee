#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// BW&C: black and white through a colour filter whose strength per channel the sliders set.
class BWColor : public SliderAdjustment {
public:
    BWColor();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slRed = nullptr;
    PanelSlider* slBlue = nullptr;
    PanelSlider* slGreen = nullptr;
};

}  // namespace vl
