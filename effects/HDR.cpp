#include "effects/HDR.h"

#include <algorithm>

#include "effects/BuiltInShader.h"
#include "platform/ui/PanelSlider.h"

namespace vl {

HDR::HDR() {
    loadStartProgram();
    modesAmount = 4;
    featuresAmount = 1;
    presetName = "high";
}

void HDR::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    if (slRadius) slRadius->setContinuous(false);
}

std::string HDR::programText(int mode) const {
    static const char* const bodies[] = {"hdr0", "hdr1", "hdr2", "hdr3"};
    return prologueWithBody("intro", bodies[std::clamp(mode, 0, 3)]);
}

void HDR::beforeProgramSwitch() {
    if (slRadius) slRadius->setContinuous(false);
}

}  // namespace vl
