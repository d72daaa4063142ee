#pragma once

#include "effects/PassTableEffect.h"

namespace vl {

// HATCHES: the picture's edges and tone found in a first pass, then drawn as hatching from the renderer's five
// hatch textures (pencil presets, then coloured and inked ones); the Feature slider sets the hatching's size.
class Hatch : public PassTableEffect {
public:
    Hatch();
};

}  // namespace vl
