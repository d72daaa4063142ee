#include "effects/Colora.h"

namespace vl {

Colora::Colora() : ColorGrade("colora", 30) {}

}  // namespace vl
