#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// VIBRANCE: saturation that favours muted colours and spares skin, a gamma curve, plain saturation.
class Vibrance : public SliderAdjustment {
public:
    Vibrance();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slVibrance = nullptr;
    PanelSlider* slGamma = nullptr;
    PanelSlider* slSaturation = nullptr;
};

}  // namespace vl
