/*
 * Converts between RGB and hue, saturation and brightness. The hue circle is cut into six sectors,
 * in each of which one channel is highest, one lowest and one changes linearly; both directions
 * clamp their colour inputs to 0 to 1.
 */
#include "platform/ui/HSBColor.h"

#include <algorithm>
#include <cmath>

namespace vl {

HSBColor HSBColor::fromColor(const Color& c) {
    const double r = std::clamp<double>(c.r, 0, 1), g = std::clamp<double>(c.g, 0, 1), b = std::clamp<double>(c.b, 0, 1);
    const double max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
    HSBColor out;
    out.brightness = max;
    // Black has no highest channel to divide by, so its saturation is 0.
    out.saturation = max > 0 ? d / max : 0;
    if (d <= 0) return out;  // a grey: hue 0
    double h;
    if (max == r) h = (g - b) / d;
    else if (max == g) h = 2 + (b - r) / d;
    else h = 4 + (r - g) / d;
    h /= 6;
    // Hues just below red come out negative and wrap round: (1, 0, 0.5) gives -0.5 / 6, or about
    // 0.917.
    out.hue = h < 0 ? h + 1 : h;
    return out;
}

Color HSBColor::toColor(double alpha) const {
    const double h = std::clamp(hue, 0.0, 1.0) * 6, s = std::clamp(saturation, 0.0, 1.0), v = std::clamp(brightness, 0.0, 1.0);
    // Hue 1 gives h = 6 and is held in sector 5 with f = 1, where q equals p: the same red as hue
    // 0. Hue 0.25 gives 1.5, so sector 1, f = 0.5 and (0.5, 1, 0) at full saturation and
    // brightness.
    const int sector = std::min(5, static_cast<int>(std::floor(h)));
    const double f = h - sector;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r, g, b;
    switch (sector) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    return {float(r), float(g), float(b), float(alpha)};
}

}  // namespace vl
