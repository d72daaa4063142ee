#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// PIXELS: four pixel looks in one program that reads the preset, one of them Truchet tiles turned from the
// auxiliary texture; the Feature slider sets the cell size.
class Pixelate : public MultiProgramUI {
public:
    Pixelate();
};

}  // namespace vl
