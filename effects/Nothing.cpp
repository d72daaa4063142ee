/*
 * Loads one built-in program and builds no controls for it.
 */
#include "effects/Nothing.h"

namespace vl {

Nothing::Nothing() { loadWithBuiltInText("nothing"); }

void Nothing::bindUniforms(View*) {}

}  // namespace vl
