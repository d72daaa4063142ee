/*
 * Links two sliders to one program: initializeSliders hands over the pointers to be filled, and
 * putValues sends the sliders' values.
 */
#include "effects/Enhancer.h"

namespace vl {

Enhancer::Enhancer() : SliderAdjustment("xxenhancer") {}

void Enhancer::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Enhance", &slRed}, {"Brightness", &slBlue}}, 0.7);
}

void Enhancer::putValues() {
    MultiProgramUI::putValues();
    sendUniform("boost", valueOf(slRed));
    sendUniform("bright", valueOf(slBlue));
}

}  // namespace vl
