/*
 * Sets up a one-program effect with four presets and a Feature slider.
 */
#include "effects/Pixelate.h"

namespace vl {

Pixelate::Pixelate() {
    loadWithBuiltInText("xpixels");
    modesAmount = 4;
    featuresAmount = 1;
}

}  // namespace vl
