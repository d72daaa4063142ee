#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// BLEACH: a bleach bypass, the picture's luminance laid back over its colour; no presets.
class Bleach : public MultiProgramUI {
public:
    Bleach();
};

}  // namespace vl
