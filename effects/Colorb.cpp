#include "effects/Colorb.h"

namespace vl {

Colorb::Colorb() : ColorGrade("colorb", 15) {}

}  // namespace vl
