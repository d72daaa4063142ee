#pragma once

#include "effects/ColorGrade.h"

namespace vl {

// COLORS II: thirty cross-processed grades from the rows of "effect1.png".
class Colorb : public ColorGrade {
public:
    Colorb();
};

}  // namespace vl
