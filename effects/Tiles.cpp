#include "effects/Tiles.h"

namespace vl {

Tiles::Tiles() {
    loadStartProgram();
    modesAmount = 3;
    featuresAmount = 1;
}

std::string Tiles::programText(int mode) const { return builtInText(mode >= 3 ? "xnose" : "xtiles"); }

}  // namespace vl
