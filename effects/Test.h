#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// TEST: the eighteen toners of SEPIA through each colour channel, so the photo keeps its colours.
class Test : public MultiProgramUI {
public:
    Test();
};

}  // namespace vl
