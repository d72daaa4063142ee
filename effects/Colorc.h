#pragma once

#include "effects/ColorGrade.h"

namespace vl {

// COLORS III: thirty faded print grades from the rows of "uno.png".
class Colorc : public ColorGrade {
public:
    Colorc();
};

}  // namespace vl
