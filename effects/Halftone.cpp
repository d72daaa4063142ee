/*
 * Sets up one program that serves all four halftone presets.
 */
#include "effects/Halftone.h"

namespace vl {

Halftone::Halftone() {
    loadWithBuiltInText("halftone");
    modesAmount = 4;
    featuresAmount = 1;
}

}  // namespace vl
