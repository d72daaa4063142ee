#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// EDGES: four edge looks in one program that reads the preset (ink, neon, comic, relief); the Feature slider
// sets how strongly edges show.
class Edges : public MultiProgramUI {
public:
    Edges();
};

}  // namespace vl
