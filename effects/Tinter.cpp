/*
 * Builds sliders for red, green and blue, and sends their values to the xtinter program after the
 * base has sent its own.
 */
#include "effects/Tinter.h"

namespace vl {

Tinter::Tinter() : SliderAdjustment("xtinter") {}

void Tinter::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Red", &slRed}, {"Green", &slGreen}, {"Blue", &slBlue}}, 1.0);
}

void Tinter::putValues() {
    MultiProgramUI::putValues();
    sendUniform("red", valueOf(slRed));
    sendUniform("green", valueOf(slGreen));
    sendUniform("blue", valueOf(slBlue));
}

}  // namespace vl
