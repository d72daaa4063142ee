#pragma once

#include "effects/ColorPickedEffect.h"

namespace vl {

// TRITONE: the picture's tone, through the tone curve of its curve texture, mapped onto three picked colours
// (shadows, mid-tones, highlights). No Feature slider and no presets.
class Tritone : public ColorPickedEffect {
public:
    Tritone();
};

}  // namespace vl
