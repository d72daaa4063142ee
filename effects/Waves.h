#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// WAVES: ripples of four kinds in one program that reads the preset; "Feature" sets their height, "Direction"
// the way they run. Both sliders sit in the popover behind the Feature button.
class Waves : public MultiProgramUI {
public:
    Waves();
    // A layout nothing uses: the base's Feature popover, with "Direction" in the control strip itself.
    void initializeSlidersu(View* strip);

private:
    float direction = 1;  // the Direction slider's value, sent as "direction"
};

}  // namespace vl
