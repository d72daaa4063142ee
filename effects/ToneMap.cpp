/*
 * Feeds the drago program from three sliders: initializeSliders builds them in a popover, and
 * putValues sends their values after the base's own.
 */
#include "effects/ToneMap.h"

namespace vl {

ToneMap::ToneMap() : SliderAdjustment("drago") {}

void ToneMap::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"White Level", &slRed}, {"Bias", &slGreen}, {"Saturation", &slBlue}}, 1.0);
}

void ToneMap::putValues() {
    MultiProgramUI::putValues();
    sendUniform("red", valueOf(slRed));
    sendUniform("blue", valueOf(slGreen));
    sendUniform("green", valueOf(slBlue));
}

}  // namespace vl
