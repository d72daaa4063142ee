#include "effects/Glow.h"

#include "platform/ui/PanelSlider.h"

namespace vl {

Glow::Glow() {
    loadStartProgram();
    modesAmount = 4;
    featuresAmount = 1;
}

std::string Glow::programText(int mode) const {
    switch (mode) {
    case 1: return builtInText("xboketa");
    case 2: return builtInText("xrays");
    case 3: return builtInText("xglow");
    case 4: return builtInText("xglow2");
    default: return builtInText("introwhite") + builtInText("white");
    }
}

void Glow::beforeProgramSwitch() {
    if (slRadius) slRadius->setContinuous(true);
}

void Glow::afterProgramSwitch() {
    if (slRadius && (mode == 1 || mode == 2)) slRadius->setContinuous(false);
}

}  // namespace vl
