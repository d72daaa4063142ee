/*
 * Recentres the base's slider, which works only after the base has built slRadius.
 */
#include "effects/Straight.h"

#include "platform/ui/PanelSlider.h"

namespace vl {

Straight::Straight() {
    loadWithBuiltInText("straight");
    featuresAmount = 1;
}

void Straight::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    centerSlider(slRadius);
}

}  // namespace vl
