#include "effects/Colorc.h"

namespace vl {

Colorc::Colorc() : ColorGrade("colorc", 15) {}

}  // namespace vl
