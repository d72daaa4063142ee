/*
 * Tiles the picture: modes below 3 run xtiles, the others xnose.
 */
#include "effects/Tiles.h"

namespace vl {

Tiles::Tiles() {
    loadProgram(0);
    modesAmount = 3;
    featuresAmount = 1;
}

void Tiles::loadProgram(int mode) { loadWithBuiltInText(mode >= 3 ? "xnose" : "xtiles"); }

}  // namespace vl
