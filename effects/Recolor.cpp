#include "effects/Recolor.h"

#include "effects/BuiltInShader.h"

namespace vl {

Recolor::Recolor() {
    loadWithShaderString(decipheredText("mrecolor"));
    modesAmount = 5;
    presetName = "rec";
}

}  // namespace vl
