#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// ENHANCE: clarity and a colour lift, five presets read by one program as "mode".
class Enhance : public MultiProgramUI {
public:
    Enhance();
};

}  // namespace vl
