#include "effects/Bleach.h"

#include "effects/BuiltInShader.h"

namespace vl {

Bleach::Bleach() { loadWithShaderString(decipheredText("bleach")); }

}  // namespace vl
