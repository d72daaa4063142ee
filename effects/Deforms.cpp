/*
 * Switches between two built-in programs by preset, starting with preset 0's; presets 1 to 4 share
 * "deforms".
 */
#include "effects/Deforms.h"

#include "platform/ui/PanelSlider.h"

namespace vl {

Deforms::Deforms() {
    loadProgram(0);
    modesAmount = 5;
    featuresAmount = 1;
}

void Deforms::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    centerSlider(slRadius);
}

void Deforms::loadProgram(int mode) { loadWithBuiltInText(mode <= 0 ? "xplanets" : "deforms"); }

}  // namespace vl
