/*
 * Picks one of two pastel programs by preset.
 */
#include "effects/Pastel.h"

namespace vl {

Pastel::Pastel() {
    keepsPass = true;
    loadProgram(0);
    modesAmount = 20;
}

void Pastel::loadProgram(int mode) {
    // Modes count from 0: preset 5 is mode 4.
    if (mode <= 4) {
        loadWithBuiltInText("pastel");
    } else {
        loadWithBuiltInText({"intropastel", "pastel2"});
    }
}

}  // namespace vl
