#pragma once

#include "effects/ColorPickedEffect.h"

namespace vl {

// VIGNETTE: a round (preset 0) or frame-shaped (preset 1) vignette whose size the Feature slider sets; its
// one colour is always black, with no button.
class ColorVignette : public ColorPickedEffect {
public:
    ColorVignette();
};

}  // namespace vl
