#pragma once

#include "effects/CurvePassEffect.h"

namespace vl {

// B&W: pass 1 mixes the channels into grey (`fakebw`), pass 2 sends that grey through the preset's film curve
// (`bw`), pass 3 draws nothing.
class BandW : public CurvePassEffect {
public:
    BandW();
    float getCoordForPos(int index) override;
};

}  // namespace vl
