#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// The pass-through effect: the picture as it is, with no controls. Current for "INPUT", for unknown mode
// names, after opening a picture and after every apply.
class Input : public MultiProgramUI {
public:
    Input();
    // The composite shows the working image unchanged.
    float getOpacity() override { return 0.0f; }
    void bindUniforms(View* parent) override;
};

}  // namespace vl
