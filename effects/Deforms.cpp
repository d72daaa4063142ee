#include "effects/Deforms.h"

#include "platform/ui/PanelSlider.h"

namespace vl {

Deforms::Deforms() {
    loadStartProgram();
    modesAmount = 5;
    featuresAmount = 1;
}

void Deforms::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    centerSlider(slRadius);
}

std::string Deforms::programText(int mode) const { return builtInText(mode <= 0 ? "xplanets" : "deforms"); }

}  // namespace vl
