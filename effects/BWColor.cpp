/*
 * Ties three sliders to the shader's red, green and blue uniforms; initializeSliders fills the
 * pointers that putValues later reads.
 */
#include "effects/BWColor.h"

namespace vl {

BWColor::BWColor() : SliderAdjustment("xbwcolor") {}

void BWColor::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Red", &slRed}, {"Green", &slGreen}, {"Blue", &slBlue}}, 1.0);
}

void BWColor::putValues() {
    MultiProgramUI::putValues();
    sendUniform("red", valueOf(slRed));
    sendUniform("green", valueOf(slGreen));
    sendUniform("blue", valueOf(slBlue));
}

}  // namespace vl
