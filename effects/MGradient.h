#pragma once

#include "effects/ColorPickedEffect.h"

namespace vl {

// GRADIENT: a vertical gradient of two picked colours (red and green at first), laid over the picture in one
// of five blend modes by preset; the Feature slider weighs the first colour.
class MGradient : public ColorPickedEffect {
public:
    MGradient();
};

}  // namespace vl
