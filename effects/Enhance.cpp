#include "effects/Enhance.h"

#include "effects/BuiltInShader.h"

namespace vl {

Enhance::Enhance() {
    loadWithShaderString(decipheredText("enhance"));
    modesAmount = 5;
    presetName = "enhance";
}

}  // namespace vl
