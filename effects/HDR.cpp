/*
 * Loads a shared prologue with the body of the chosen preset, and keeps the Feature slider from
 * being continuous.
 */
#include "effects/HDR.h"

#include <algorithm>

#include "platform/ui/PanelSlider.h"

namespace vl {

HDR::HDR() {
    loadProgram(0);
    modesAmount = 4;
    featuresAmount = 1;
}

void HDR::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    // The base call has to come first, since the slider may not exist before it.
    if (slRadius) slRadius->setContinuous(false);
}

void HDR::loadProgram(int mode) {
    static const char* const bodies[] = {"hdr0", "hdr1", "hdr2", "hdr3"};
    // The clamp keeps the index inside the table: -1 loads "hdr0" and 7 loads "hdr3".
    loadWithBuiltInText({"intro", bodies[std::clamp(mode, 0, 3)]});
}

void HDR::beforeProgramSwitch() {
    if (slRadius) slRadius->setContinuous(false);
}

}  // namespace vl
