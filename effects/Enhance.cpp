/*
 * Sets up one program that serves all five presets.
 */
#include "effects/Enhance.h"

namespace vl {

Enhance::Enhance() {
    loadWithBuiltInText("enhance");
    modesAmount = 5;
}

}  // namespace vl
