#include "effects/Colora.h"

namespace vl {

Colora::Colora() : ColorGrade("colora", 30, "colora") {}

}  // namespace vl
