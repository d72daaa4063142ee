#include "effects/Glow.h"

#include "platform/ui/PanelSlider.h"

namespace vl {

Glow::Glow() {
    loadProgram(0);
    modesAmount = 4;
    featuresAmount = 1;
}

void Glow::loadProgram(int mode) {
    switch (mode) {
    case 1: loadWithBuiltInText("xboketa"); break;
    case 2: loadWithBuiltInText("xrays"); break;
    case 3: loadWithBuiltInText("xglow"); break;
    case 4: loadWithBuiltInText("xglow2"); break;
    default: loadWithBuiltInText({"introwhite", "white"}); break;
    }
    // Not continuous after the bokeh's and the rays' programs, continuous after the others'.
    if (slRadius && (mode == 1 || mode == 2)) slRadius->setContinuous(false);
}

void Glow::beforeProgramSwitch() {
    if (slRadius) slRadius->setContinuous(true);
}

}  // namespace vl
