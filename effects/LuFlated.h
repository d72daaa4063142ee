#pragma once

#include "effects/PassTableEffect.h"

namespace vl {

// FLATED: four flat cartoon looks (cartoon, flat poster, psychedelic, light), each cleaned of its jaggies by
// "aa"; the Feature slider sets how flat.
class LuFlated : public PassTableEffect {
public:
    LuFlated();
};

}  // namespace vl
