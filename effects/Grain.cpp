/*
 * Sets up one grain program for two presets and the Feature slider.
 */
#include "effects/Grain.h"

namespace vl {

Grain::Grain() {
    loadWithBuiltInText("grain");
    modesAmount = 2;
    featuresAmount = 1;
}

}  // namespace vl
