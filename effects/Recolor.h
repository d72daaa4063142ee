#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// RECOLOR: five hue remaps in a perceptual colour space, read by one program as "mode".
class Recolor : public MultiProgramUI {
public:
    Recolor();
};

}  // namespace vl
