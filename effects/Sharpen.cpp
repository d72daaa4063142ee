#include "effects/Sharpen.h"

#include "effects/BuiltInShader.h"

namespace vl {

Sharpen::Sharpen() {
    loadStartProgram();
    modesAmount = 4;
    featuresAmount = 1;
    presetName = "sharpen";
}

std::string Sharpen::programText(int mode) const { return decipheredText(mode <= 0 ? "maska" : "sharpen"); }

}  // namespace vl
