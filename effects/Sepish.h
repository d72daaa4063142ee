#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// SEPIA: eighteen toners, each a row of "sepia.png" that the picture's luma is mapped through.
class Sepish : public MultiProgramUI {
public:
    Sepish();
};

}  // namespace vl
