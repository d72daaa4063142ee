/*
 * One program covers both presets; featuresAmount keeps its inherited value.
 */
#include "effects/Sketch.h"

namespace vl {

Sketch::Sketch() {
    loadWithBuiltInText("sketch");
    modesAmount = 2;
}

}  // namespace vl
