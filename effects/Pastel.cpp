#include "effects/Pastel.h"

#include "effects/BuiltInShader.h"

namespace vl {

Pastel::Pastel() {
    keepsPass = true;
    loadStartProgram();
    modesAmount = 20;
    presetName = "pastel";
}

std::string Pastel::programText(int mode) const {
    return mode <= 4 ? decipheredText("pastel") : prologueWithBody("intropastel", "pastel2");
}

}  // namespace vl
