#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// TMO: adaptive logarithmic tone mapping. The uniforms do not follow the captions: White Level is "red",
// Bias is "blue" and Saturation is "green".
class ToneMap : public SliderAdjustment {
public:
    ToneMap();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slRed = nullptr;
    PanelSlider* slBlue = nullptr;
    PanelSlider* slGreen = nullptr;
};

}  // namespace vl
