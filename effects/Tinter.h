#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// TINTER: colour balance by channel in linear light, at the picture's own luminance.
class Tinter : public SliderAdjustment {
public:
    Tinter();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slRed = nullptr;
    PanelSlider* slBlue = nullptr;
    PanelSlider* slGreen = nullptr;
};

}  // namespace vl
