#pragma once

#include "platform/base/Color.h"

namespace vl {

// Hue, saturation and brightness, each 0 to 1 (hue 0 and 1 are both red).
struct HSBColor {
    double hue = 0, saturation = 0, brightness = 0;

    static HSBColor fromColor(const Color& c);
    // Alpha as given.
    Color toColor(double alpha = 1) const;
};

}  // namespace vl
