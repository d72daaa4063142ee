#pragma once

// GRADIENT's formula in double precision, for comparing GL read-backs against: the vertical gradient of two
// colours weighed by the Feature slider, the five blend modes and the HSL conversion exactly as the effect's
// text computes them. Colours are 0..1.

#include "support/AdjustModels.h"

namespace vl::gradient {

using adjust::Rgb;

// The gradient at the vertical texture coordinate y (0 at the bottom, 1 at the top).
Rgb gradientAt(Rgb c1, Rgb c2, double radius, double y);
// The picture's colour o under the gradient g in mode 0 (hard light), 1 (overlay), 2 (hue), 3 (screen) or 4
// (multiply at half strength).
Rgb blend(int mode, Rgb o, Rgb g);
// Hue, saturation and lightness as r, g, b.
Rgb rgbToHsl(Rgb c);
Rgb hslToRgb(Rgb hsl);

// The whole effect at one pixel.
inline Rgb mgradient(Rgb o, double y, int mode, double radius, Rgb c1, Rgb c2) {
    return blend(mode, o, gradientAt(c1, c2, radius, y));
}

}  // namespace vl::gradient
