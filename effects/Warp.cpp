#include "effects/Warp.h"

namespace vl {

Warp::Warp() { loadWithBuiltInText("warp"); }

}  // namespace vl
