#include "effects/Nothing.h"

#include "engine/ShaderTexts.h"

namespace vl {

Nothing::Nothing() { loadWithShaderString(shaderText("nothing")); }

void Nothing::bindUniforms(View*) {}

}  // namespace vl
