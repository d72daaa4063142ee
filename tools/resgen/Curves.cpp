// Curve stacks: one colour curve per row, 256 levels wide. Column i holds the output for input level i / 255;
// red, green and blue hold the curves of the three channels, alpha is 1. A shader picks a curve by the texture
// coordinate of its row (counted from the bottom, as textures are stored bottom row first). Every pixel row takes
// the curve whose coordinate lies nearest its centre, so linear filtering at a coordinate reads that curve alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "tools/resgen/Registry.h"

namespace vl::resgen {
namespace {

constexpr int levels = 256;
constexpr int rows = 256;

// One channel: output black and white points, gamma, and an S-shaped contrast (negative flattens).
struct Channel {
    double lift = 0.0, gain = 1.0, gamma = 1.0, contrast = 0.0;
    double operator()(double v) const {
        v = std::pow(std::clamp(v, 0.0, 1.0), gamma);
        const double s = v * v * (3.0 - 2.0 * v);
        v = v + contrast * (s - v);
        return std::clamp(lift + (gain - lift) * v, 0.0, 1.0);
    }
};

// Three curves, one per channel, each mapping an input level 0..1 to an output level.
struct Look {
    std::array<std::function<double(double)>, 3> rgb;
};

Look uniform(const Channel& c) { return {{c, c, c}}; }

// A look that runs from `dark` at black to `light` at white, through a tone curve: toning for grey input.
Look toned(std::array<double, 3> dark, std::array<double, 3> light, double contrast, double gamma = 1.0) {
    Look look;
    for (int c = 0; c < 3; ++c) look.rgb[c] = Channel{dark[c], light[c], gamma, contrast};
    return look;
}

std::array<double, 3> hueColor(double hueDegrees, double saturation, double value) {
    const double h = std::fmod(hueDegrees / 60.0 + 6.0, 6.0);
    const double c = value * saturation, x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0)), m = value - c;
    std::array<double, 3> rgb{};
    const int sector = static_cast<int>(h);
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    for (int i = 0; i < 3; ++i) rgb[i] = table[sector][i] + m;
    return rgb;
}

// A print in two inks on paper: the colour ink covers every tone but the lightest, the dark ink only the
// deep ones, and each lets through its own colour (transmittance per channel), so the shadows go to the dark
// ink, the middle tones carry the colour ink and the highlights show the paper.
Look inks(std::array<double, 3> paper, std::array<double, 3> colourInk, std::array<double, 3> darkInk) {
    Look look;
    for (int c = 0; c < 3; ++c) {
        look.rgb[c] = [=](double tone) {
            const double t = Channel{0.0, 1.0, 1.0, 0.3}(tone);
            const double colourCover = std::pow(1.0 - t, 0.7), darkCover = std::pow(1.0 - t, 2.6);
            return paper[c] * std::pow(colourInk[c], colourCover) * std::pow(darkInk[c], darkCover);
        };
    }
    return look;
}

Canvas curveStack(const std::vector<std::pair<double, Look>>& curves) {
    Canvas canvas(levels, rows);
    std::vector<const Look*> rowLook(rows);
    for (int r = 0; r < rows; ++r) {
        const double t = 1.0 - (r + 0.5) / rows;
        double best = 2.0;
        for (const auto& [coord, look] : curves) {
            if (std::fabs(coord - t) < best) {
                best = std::fabs(coord - t);
                rowLook[r] = &look;
            }
        }
    }
    canvas.paintPixels([&](int x, int y, double* rgba) {
        for (int c = 0; c < 3; ++c) rgba[c] = std::clamp(rowLook[y]->rgb[c](x / double(levels - 1)), 0.0, 1.0);
    });
    return canvas;
}

// LOMO (rows 0.41, 0.38, 0.35, 0.55, 0.73: cross-processed films) and B&W (row 0.0 the neutral film curve,
// 0.35 the warm print, 0.17 the cold print): the two share the row 0.35, which prints grey warm.
Canvas tinta() {
    return curveStack({
        {0.41, {{Channel{0.02, 1.0, 0.95, 0.8}, Channel{0.0, 0.98, 1.0, 0.7}, Channel{0.12, 0.86, 1.05, 0.3}}}},
        {0.38, {{Channel{0.04, 1.0, 0.85, 0.7}, Channel{0.0, 0.94, 1.15, 0.6}, Channel{0.1, 0.96, 0.95, 0.5}}}},
        {0.35, {{Channel{0.06, 1.0, 0.85, 0.6}, Channel{0.03, 0.95, 0.95, 0.6}, Channel{0.0, 0.78, 1.1, 0.6}}}},
        {0.55, {{Channel{0.0, 0.86, 1.1, 0.5}, Channel{0.04, 0.98, 0.95, 0.5}, Channel{0.16, 1.0, 0.8, 0.4}}}},
        {0.73, {{Channel{0.02, 1.0, 0.95, 0.7}, Channel{0.06, 1.0, 0.78, 0.7}, Channel{0.1, 0.7, 1.2, 0.5}}}},
        {0.0, uniform(Channel{0.0, 1.0, 1.0, 0.55})},
        {0.17, toned({0.02, 0.03, 0.07}, {0.96, 0.98, 1.0}, 0.45)},
    });
}

// TINT: rows 1.0, 0.96, 0.93, 0.84, 0.81 are colour casts (warm, cool, green, rose, amber); rows 0.23, 0.20
// and 0.17 are toners for a print drained of its colour (sepia, cyanotype, selenium). Also the renderer's
// first auxiliary texture.
Canvas tint() {
    return curveStack({
        {1.0, {{Channel{0.04, 1.0, 0.88, 0.3}, Channel{0.02, 0.96, 0.98, 0.3}, Channel{0.0, 0.8, 1.12, 0.3}}}},
        {0.96, {{Channel{0.0, 0.86, 1.12, 0.3}, Channel{0.02, 0.96, 1.0, 0.3}, Channel{0.08, 1.0, 0.86, 0.3}}}},
        {0.93, {{Channel{0.0, 0.88, 1.08, 0.3}, Channel{0.05, 1.0, 0.86, 0.3}, Channel{0.0, 0.86, 1.06, 0.3}}}},
        {0.84, {{Channel{0.06, 1.0, 0.9, 0.3}, Channel{0.0, 0.86, 1.12, 0.3}, Channel{0.06, 0.98, 0.92, 0.3}}}},
        {0.81, {{Channel{0.08, 1.0, 0.82, 0.4}, Channel{0.04, 0.95, 0.92, 0.4}, Channel{0.0, 0.7, 1.18, 0.4}}}},
        {0.23, toned({0.12, 0.07, 0.03}, {1.0, 0.93, 0.78}, 0.3)},
        {0.20, toned({0.02, 0.1, 0.26}, {0.84, 0.93, 1.0}, 0.3)},
        {0.17, toned({0.09, 0.04, 0.08}, {0.99, 0.96, 0.92}, 0.5, 1.05)},
    });
}

// DUOTONE: rows 1.0, 0.93, 0.97, 0.81, 0.84, each a colour ink and a dark ink on paper; row 0.5 is a plain
// grey tone curve.
Canvas bwcurve() {
    const std::array<double, 3> warmPaper = {1.0, 0.98, 0.94}, whitePaper = {1.0, 1.0, 0.99};
    return curveStack({
        {1.0, inks(warmPaper, {0.32, 0.55, 0.82}, {0.1, 0.1, 0.13})},   // steel blue and black
        {0.93, inks(whitePaper, {0.8, 0.32, 0.58}, {0.16, 0.07, 0.22})}, // magenta and aubergine
        {0.97, inks(warmPaper, {0.26, 0.66, 0.62}, {0.06, 0.14, 0.16})}, // teal and deep green
        {0.81, inks(warmPaper, {0.78, 0.52, 0.3}, {0.2, 0.12, 0.08})},   // sepia and brown
        {0.84, inks(whitePaper, {1.0, 0.55, 0.12}, {0.04, 0.09, 0.3})},  // orange and navy
        {0.5, uniform(Channel{0.0, 1.0, 1.0, 0.35})},
    });
}

double colorsRow(int preset) { return static_cast<float>(0.99 - 0.03 * preset); }

// COLORS: ten hues round the wheel in three styles: split toning (shadows in the hue, highlights in its
// complement), a cast in the middle tones (whites and blacks stay neutral), and a matte print (lifted, tinted
// blacks, dimmed whites).
Canvas newcolors() {
    std::vector<std::pair<double, Look>> curves;
    for (int k = 0; k < 30; ++k) {
        const double hue = (k % 10) * 36.0 + 15.0;
        Look look;
        switch (k / 10) {
            case 0:
                look = toned(hueColor(hue, 0.85, 0.16), hueColor(hue + 180.0, 0.22, 1.0), 0.3);
                break;
            case 1: {
                const auto cast = hueColor(hue, 1.0, 1.0);
                const double mean = (cast[0] + cast[1] + cast[2]) / 3.0;
                for (int c = 0; c < 3; ++c)
                    look.rgb[c] = Channel{0.0, 1.0, std::pow(2.0, -0.9 * (cast[c] - mean)), 0.4};
                break;
            }
            default:
                look = toned(hueColor(hue + 180.0, 0.75, 0.22), hueColor(hue, 0.22, 0.93), -0.1, 0.95);
                break;
        }
        curves.push_back({colorsRow(k), look});
    }
    return curveStack(curves);
}

// COLORS II: cross-processed films. Each grade gives the three channels the roles hot (hard and bright),
// cool (flat, lifted blacks, dimmed whites) and plain, in one of the six orders, developed in one of five
// ways (as printed, pushed harder, soft, dark and bleached).
Canvas effect1() {
    const int orders[6][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
    struct Development {
        double strength, lift, hotGamma, coolGamma;
    };
    const Development developments[5] = {{1.0, 0.0, 0.85, 1.1},
                                         {1.5, 0.0, 0.8, 1.2},
                                         {0.55, 0.05, 0.95, 1.05},
                                         {1.0, 0.0, 1.2, 1.3},
                                         {1.3, 0.08, 0.9, 0.9}};
    std::vector<std::pair<double, Look>> curves;
    for (int k = 0; k < 30; ++k) {
        const int* order = orders[k % 6];
        const Development& d = developments[k / 6];
        const Channel roles[3] = {
            {d.lift, 1.0, d.hotGamma, 0.6 * d.strength},                             // hot
            {d.lift + 0.16 * d.strength, 1.0 - 0.2 * d.strength, d.coolGamma, 0.1},  // cool
            {d.lift + 0.03, 0.97, 1.0, 0.35 * d.strength},                           // plain
        };
        Look look;
        for (int c = 0; c < 3; ++c) look.rgb[c] = roles[order[c]];
        curves.push_back({colorsRow(k), look});
    }
    return curveStack(curves);
}

// COLORS III: faded prints. Five tints of the faded blacks (teal, blue, violet, green, brown), each under
// cream or cold whites, in three ages: lightly faded, matte, and old (low contrast, the dyes yellowing).
Canvas uno() {
    const double blackHues[5] = {175.0, 235.0, 295.0, 115.0, 30.0};
    std::vector<std::pair<double, Look>> curves;
    for (int k = 0; k < 30; ++k) {
        const int age = k / 10;
        const auto black = hueColor(blackHues[(k % 10) / 2], 0.85, 0.14 + 0.05 * age);
        const auto white = hueColor(k % 2 ? 205.0 : 40.0, 0.16 + 0.04 * age, 0.97 - 0.04 * age);
        const double contrast = 0.1 - 0.15 * age;
        const double yellowing[3] = {1.0 - 0.05 * age, 1.0, 1.0 + 0.09 * age};
        Look look;
        for (int c = 0; c < 3; ++c) look.rgb[c] = Channel{black[c], white[c], yellowing[c], contrast};
        curves.push_back({colorsRow(k), look});
    }
    return curveStack(curves);
}

// A toner's look for grey input: from its shadow ink through its mid-tone colour to its paper. Each channel's
// gamma is found so that its curve meets the mid-tone colour at grey 0.5.
Look toner(std::array<double, 3> dark, std::array<double, 3> mid, std::array<double, 3> light, double contrast) {
    Look look;
    for (int c = 0; c < 3; ++c) {
        Channel channel{dark[c], light[c], 1.0, contrast};
        const double wanted = std::clamp((mid[c] - dark[c]) / (light[c] - dark[c]), 0.02, 0.98);
        double lo = 1e-3, hi = 1.0 - 1e-3;  // the curve's input u = 0.5^gamma, found by bisection
        for (int i = 0; i < 60; ++i) {
            const double u = 0.5 * (lo + hi);
            const double s = u * u * (3.0 - 2.0 * u);
            (u + contrast * (s - u) < wanted ? lo : hi) = u;
        }
        channel.gamma = std::log(0.5 * (lo + hi)) / std::log(0.5);
        look.rgb[c] = channel;
    }
    return look;
}

// SEPIA and TEST: mode m (0 to 17) reads the row at (m + 0.5) / 18: warm, cold, metal and split toners.
Canvas sepia() {
    using C = std::array<double, 3>;
    struct Row { C dark, mid, light; double contrast; };
    const Row rows[18] = {
        {{0.10, 0.06, 0.03}, {0.62, 0.47, 0.33}, {1.00, 0.96, 0.88}, 0.25},  // classic sepia
        {{0.24, 0.17, 0.11}, {0.72, 0.60, 0.47}, {0.99, 0.95, 0.87}, 0.10},  // faded sepia
        {{0.05, 0.03, 0.02}, {0.50, 0.35, 0.24}, {0.96, 0.88, 0.78}, 0.35},  // Vandyke brown
        {{0.08, 0.06, 0.02}, {0.68, 0.56, 0.28}, {1.00, 0.97, 0.82}, 0.25},  // gold toner
        {{0.09, 0.03, 0.08}, {0.56, 0.46, 0.48}, {0.98, 0.96, 0.94}, 0.30},  // selenium
        {{0.09, 0.07, 0.06}, {0.58, 0.54, 0.49}, {0.97, 0.95, 0.91}, 0.20},  // platinum
        {{0.02, 0.10, 0.28}, {0.28, 0.48, 0.72}, {0.93, 0.97, 1.00}, 0.20},  // cyanotype
        {{0.02, 0.10, 0.10}, {0.36, 0.55, 0.54}, {0.93, 0.99, 0.97}, 0.25},  // teal
        {{0.04, 0.05, 0.08}, {0.49, 0.52, 0.58}, {0.96, 0.97, 1.00}, 0.30},  // cold silver
        {{0.14, 0.03, 0.02}, {0.70, 0.38, 0.28}, {1.00, 0.92, 0.86}, 0.25},  // copper
        {{0.12, 0.03, 0.08}, {0.70, 0.46, 0.57}, {1.00, 0.95, 0.97}, 0.20},  // rose
        {{0.06, 0.07, 0.02}, {0.50, 0.52, 0.34}, {0.96, 0.97, 0.88}, 0.25},  // olive
        {{0.12, 0.08, 0.00}, {0.76, 0.60, 0.24}, {1.00, 0.98, 0.82}, 0.20},  // amber
        {{0.04, 0.02, 0.14}, {0.40, 0.40, 0.66}, {0.92, 0.92, 1.00}, 0.25},  // moonlight violet
        {{0.03, 0.10, 0.02}, {0.42, 0.60, 0.34}, {0.95, 1.00, 0.90}, 0.25},  // verdigris
        {{0.10, 0.03, 0.12}, {0.58, 0.49, 0.43}, {1.00, 0.95, 0.76}, 0.30},  // split: selenium and gold
        {{0.00, 0.08, 0.15}, {0.52, 0.50, 0.46}, {1.00, 0.92, 0.78}, 0.30},  // split: cyan and sepia
        {{0.17, 0.08, 0.03}, {0.55, 0.52, 0.50}, {0.85, 0.95, 1.00}, 0.25},  // split: sepia and ice
    };
    std::vector<std::pair<double, Look>> curves;
    for (int m = 0; m < 18; ++m)
        curves.push_back({(m + 0.5) / 18.0, toner(rows[m].dark, rows[m].mid, rows[m].light, rows[m].contrast)});
    return curveStack(curves);
}

}  // namespace

void addCurves(Registry& registry) {
    registry.add("tinta.png", tinta);
    registry.add("tint.png", tint);
    registry.add("bwcurve.png", bwcurve);
    registry.add("newcolors.png", newcolors);
    registry.add("effect1.png", effect1);
    registry.add("uno.png", uno);
    registry.add("sepia.png", sepia);
}

}  // namespace vl::resgen
