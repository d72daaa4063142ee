/*
 * Links three sliders to one program: initializeSliders hands over the pointers to be filled, and
 * putValues sends each slider's value under its own uniform name.
 */
#include "effects/Exposure.h"

namespace vl {

Exposure::Exposure() : SliderAdjustment("xexposure") {}

void Exposure::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Brightness", &slBrightness}, {"Contrast", &slContrast}, {"Exposure", &slExposure}},
                       1.0);
}

void Exposure::putValues() {
    MultiProgramUI::putValues();
    sendUniform("brightness", valueOf(slBrightness));
    sendUniform("contrast", valueOf(slContrast));
    sendUniform("exposure", valueOf(slExposure));
}

}  // namespace vl
