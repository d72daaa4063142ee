#include "effects/Dual.h"

namespace vl {

Dual::Dual() {
    loadStartProgram();
    modesAmount = 2;
    featuresAmount = 1;
}

std::string Dual::programText(int mode) const { return builtInText(mode >= 1 ? "xmulti" : "xdual"); }

}  // namespace vl
