/*
 * Gives preset 0 "xdual" and preset 1 "xmulti", loading the former at construction.
 */
#include "effects/Dual.h"

namespace vl {

Dual::Dual() {
    loadProgram(0);
    modesAmount = 2;
    featuresAmount = 1;
}

void Dual::loadProgram(int mode) { loadWithBuiltInText(mode >= 1 ? "xmulti" : "xdual"); }

}  // namespace vl
