/*
 * Feeds three slider values to the shader, one per colour channel, each time putValues runs, after
 * the base has sent its uniforms.
 */
#include "effects/Channels.h"

namespace vl {

Channels::Channels() : SliderAdjustment("xchannels") {}

void Channels::initializeSliders(View* strip) {
    buildSliderPopover(strip, {{"Red", &slRed}, {"Green", &slGreen}, {"Blue", &slBlue}}, 1.0);
}

void Channels::putValues() {
    MultiProgramUI::putValues();
    sendUniform("red", valueOf(slRed));
    sendUniform("green", valueOf(slGreen));
    sendUniform("blue", valueOf(slBlue));
}

}  // namespace vl
