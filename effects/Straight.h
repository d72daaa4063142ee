#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// STRAIGHT: turns the picture by the Feature slider's angle (centred: -1 to 1, starting level) and zooms in
// just enough that no corner shows.
class Straight : public MultiProgramUI {
public:
    Straight();
    void initializeSliders(View* strip) override;
};

}  // namespace vl
