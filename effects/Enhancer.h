#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// ENHANCER: tonal contrast with colour together, and brightness; two sliders in a lighter popover.
class Enhancer : public SliderAdjustment {
public:
    Enhancer();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slRed = nullptr;
    PanelSlider* slBlue = nullptr;
};

}  // namespace vl
