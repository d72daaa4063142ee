#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// FLIP: preset 0 mirrors left-right, preset 1 top-bottom; one program reads the preset as "mode".
class Flip : public MultiProgramUI {
public:
    Flip();
};

}  // namespace vl
