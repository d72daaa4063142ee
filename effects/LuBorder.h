#pragma once

#include "effects/ColorPickedEffect.h"

namespace vl {

// BORDERS: a frame in the picked colour (black at first) whose width the Feature slider sets.
class LuBorder : public ColorPickedEffect {
public:
    LuBorder();
};

}  // namespace vl
