#pragma once

#include "effects/SliderAdjustment.h"

namespace vl {

// CHANNELS: a curve per colour channel.
class Channels : public SliderAdjustment {
public:
    Channels();
    void initializeSliders(View* strip) override;
    void putValues() override;

private:
    PanelSlider* slRed = nullptr;
    PanelSlider* slBlue = nullptr;
    PanelSlider* slGreen = nullptr;
};

}  // namespace vl
