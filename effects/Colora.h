#pragma once

#include "effects/ColorGrade.h"

namespace vl {

// COLORS: thirty split-toned grades from the rows of "newcolors.png".
class Colora : public ColorGrade {
public:
    Colora();
};

}  // namespace vl
