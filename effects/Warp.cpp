#include "effects/Warp.h"

#include "engine/ShaderTexts.h"

namespace vl {

Warp::Warp() { loadWithShaderString(shaderText("warp")); }

}  // namespace vl
