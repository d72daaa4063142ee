/*
 * Works out a gradient colour for a height and blends it with a picture colour, without keeping
 * state or clamping results. Modes other than 2 treat the channels separately through perChannel;
 * mode 2 goes through HSL and back.
 */
#include "support/GradientModel.h"

#include <algorithm>

namespace vl::gradient {
namespace {

// Hard light and overlay share one formula with the roles swapped: here g picks the branch, in
// overlay o does.
double hardLight(double o, double g) { return g < 0.5 ? 2 * g * o : 1 - 2 * (1 - g) * (1 - o); }
double overlay(double o, double g) { return o < 0.5 ? 2 * o * g : 1 - 2 * (1 - o) * (1 - g); }
double screen(double o, double g) { return 1 - (1 - o) * (1 - g); }
double halfMultiply(double o, double g) { return o * g * 0.5 + g * 0.5; }

Rgb perChannel(double (*f)(double, double), Rgb o, Rgb g) { return {f(o.r, g.r), f(o.g, g.g), f(o.b, g.b)}; }

double hueToRgb(double f1, double f2, double h) {
    // hslToRgb shifts the hue by a third either way, so one turn is enough: -0.2 becomes 0.8.
    if (h < 0) h += 1;
    else if (h > 1) h -= 1;
    if (6 * h < 1) return f1 + (f2 - f1) * 6 * h;
    if (2 * h < 1) return f2;
    if (3 * h < 2) return f1 + (f2 - f1) * (2.0 / 3 - h) * 6;
    return f1;
}

}  // namespace

Rgb gradientAt(Rgb c1, Rgb c2, double radius, double y) {
    const double m = radius / 2;
    // With radius 1, m is 0.5: the top gives 0.5 * a and the bottom b / 2 * 0.75 = 0.375 * b.
    auto channel = [&](double a, double b) { return a * y * m + (b / 2) * (1 - y) * (1 - m / 2); };
    return {channel(c1.r, c2.r), channel(c1.g, c2.g), channel(c1.b, c2.b)};
}

Rgb rgbToHsl(Rgb c) {
    const double max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
    const double delta = max - min;
    Rgb hsl{0, 0, (max + min) / 2};
    // A grey has no hue, and the divisions below would be by zero.
    if (delta == 0) return hsl;
    hsl.g = hsl.b < 0.5 ? delta / (max + min) : delta / (2 - max - min);
    auto d = [&](double x) { return ((max - x) / 6 + delta / 2) / delta; };
    if (c.r == max) hsl.r = d(c.b) - d(c.g);
    else if (c.g == max) hsl.r = 1.0 / 3 + d(c.r) - d(c.b);
    else hsl.r = 2.0 / 3 + d(c.g) - d(c.r);
    if (hsl.r < 0) hsl.r += 1;
    else if (hsl.r > 1) hsl.r -= 1;
    return hsl;
}

Rgb hslToRgb(Rgb hsl) {
    const double h = hsl.r, s = hsl.g, l = hsl.b;
    if (s == 0) return {l, l, l};
    const double f2 = l < 0.5 ? l * (1 + s) : l + s - s * l;
    const double f1 = 2 * l - f2;
    return {hueToRgb(f1, f2, h + 1.0 / 3), hueToRgb(f1, f2, h), hueToRgb(f1, f2, h - 1.0 / 3)};
}

Rgb blend(int mode, Rgb o, Rgb g) {
    switch (mode) {
        case 0: return perChannel(hardLight, o, g);
        case 1: return perChannel(overlay, o, g);
        case 2: {
            const Rgb base = rgbToHsl(o);
            // A grey g has hue 0, so it turns a coloured o red.
            return hslToRgb({rgbToHsl(g).r, base.g, base.b});
        }
        case 3: return perChannel(screen, o, g);
        default: return perChannel(halfMultiply, o, g);
    }
}

}  // namespace vl::gradient
