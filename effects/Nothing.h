#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// CROP: a faint dark shade over the picture while the engine shows its crop view. No controls; the
// composite always takes the whole shade.
class Nothing : public MultiProgramUI {
public:
    Nothing();
    float getOpacity() override { return 1.0f; }
    void bindUniforms(View* parent) override;
};

}  // namespace vl
