#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// EXPOSURE: brightness, contrast around mid-grey, and exposure in stops on linear light.
class Exposure : public SliderAdjustment {
public:
    Exposure();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slBrightness = nullptr;
    PanelSlider* slContrast = nullptr;
    PanelSlider* slExposure = nullptr;
};

}  // namespace vl
