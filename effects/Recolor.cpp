/*
 * Loads one program for all its modes and sets how many there are.
 */
#include "effects/Recolor.h"

namespace vl {

Recolor::Recolor() {
    loadWithBuiltInText("mrecolor");
    modesAmount = 5;
}

}  // namespace vl
