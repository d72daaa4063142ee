/*
 * Shows the picture through the "no_effect" shader.
 */
#include "effects/Input.h"

namespace vl {

Input::Input() { loadWithShaderName("no_effect"); }

// The empty override keeps the base's bindUniforms from running, so its controls are not built.
void Input::bindUniforms(View*) {}

}  // namespace vl
