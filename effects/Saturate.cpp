#include "effects/Saturate.h"

namespace vl {

Saturate::Saturate() : SliderAdjustment("xsaturate") {}

void Saturate::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Brightness", &slRed}, {"Darkest", &slGreen}, {"Gamma", &slBlue}}, 1.0);
}

void Saturate::putValues() {
    // Its own opacity and no "mode": the base is not run.
    sendUniform("opacity", sliderOpacity());
    sendUniform("bright", valueOf(slRed));
    sendUniform("dark", valueOf(slGreen));
    // Sent with its sign changed, so that the slider's right end brightens the midtones.
    sendUniform("gamma", -valueOf(slBlue));
}

}  // namespace vl
