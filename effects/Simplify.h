#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// SIMPLIFY: one edge-preserving smoothing step repeated, each pass over the one before (seven times on the
// model "iPhone 4S", five elsewhere); the Feature slider sets how much each step flattens.
class Simplify : public MultiProgramUI {
public:
    Simplify();
    // Asks the device model every time.
    float getTotalPasses() override;
};

}  // namespace vl
