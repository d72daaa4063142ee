#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// WARP: the program passes the colours through; the bending comes from the engine drawing the picture
// through its warp mesh, which the touches move while this effect is current.
class Warp : public MultiProgramUI {
public:
    Warp();
};

}  // namespace vl
