#pragma once

#include "effects/PassTableEffect.h"

namespace vl {

// ESCHER: the picture as a tessellation, or as a Droste spiral that holds itself; "aa" smooths what the
// mapping leaves jagged. The Feature slider sets the tiles' size or the spiral's zoom.
class Escher : public PassTableEffect {
public:
    Escher();
};

}  // namespace vl
