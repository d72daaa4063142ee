#pragma once

#include "effects/CurvePassEffect.h"

namespace vl {

// DUOTONE: pass 1 draws the grey (`fakeduo`), pass 2 prints it in the preset's two inks (`duotone`), pass 3
// draws nothing.
class Duotone : public CurvePassEffect {
public:
    Duotone();
    float getCoordForPos(int index) override;
};

}  // namespace vl
