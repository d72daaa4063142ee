#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// HALFTONE: four halftone screens in one program that reads the preset (black dots, CMYK, colour dots,
// newsprint); the Feature slider sets the dot size.
class Halftone : public MultiProgramUI {
public:
    Halftone();
};

}  // namespace vl
