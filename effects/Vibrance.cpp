/*
 * Connects three sliders to the xvibrance program: the popover builder gets the slider pointers'
 * addresses, and putValues sends each value after the base's own.
 */
#include "effects/Vibrance.h"

namespace vl {

Vibrance::Vibrance() : SliderAdjustment("xvibrance") {}

void Vibrance::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Vibrance", &slVibrance}, {"Gamma", &slGamma}, {"Saturation", &slSaturation}}, 1.0);
}

void Vibrance::putValues() {
    MultiProgramUI::putValues();
    sendUniform("vibrance", valueOf(slVibrance));
    sendUniform("gamma", valueOf(slGamma));
    sendUniform("saturation", valueOf(slSaturation));
}

}  // namespace vl
