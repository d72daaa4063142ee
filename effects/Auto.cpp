#include "effects/Auto.h"

#include <algorithm>

#include "effects/BuiltInShader.h"

namespace vl {

Auto::Auto() {
    loadStartProgram();
    modesAmount = 4;
    presetName = "auto";
}

std::string Auto::programText(int mode) const {
    static const char* const programs[] = {"xfake", "autot", "ljus"};
    return decipheredText(programs[std::clamp(mode, 0, 2)]);
}

}  // namespace vl
