#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// GRAIN: fine and coarse film grain in one program that reads the preset, strongest in the mid-tones; the
// Feature slider sets its amount.
class Grain : public MultiProgramUI {
public:
    Grain();
};

}  // namespace vl
