#include "support/AdjustModels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vl::adjust {
namespace {

constexpr std::array<double, 3> kWeights{0.2126, 0.7152, 0.0722};

using Vec = std::array<double, 3>;

Vec toVec(Rgb c) { return {c.r, c.g, c.b}; }
Rgb toRgb(const Vec& v) {
    auto unit = [](double x) { return std::clamp(x, 0.0, 1.0); };
    return {unit(v[0]), unit(v[1]), unit(v[2])};
}

double weighted(const Vec& v) { return kWeights[0] * v[0] + kWeights[1] * v[1] + kWeights[2] * v[2]; }

double srgbToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double x) {
    x = std::max(x, 0.0);
    return x <= 0.0031308 ? x * 12.92 : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
}

Vec mapEach(const Vec& v, double (*f)(double)) { return {f(v[0]), f(v[1]), f(v[2])}; }

double smooth(double edge0, double edge1, double x) {
    double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The largest factor by which the chroma vector d (colour minus its grey y) can grow while the colour stays
// inside the unit cube; infinite for a grey.
double chromaHeadroom(const Vec& d, double y) {
    double limit = INFINITY;
    for (double di : d) {
        if (di > 0) limit = std::min(limit, (1 - y) / di);
        if (di < 0) limit = std::min(limit, y / -di);
    }
    return limit;
}

// Keeps the grey y and the hue of the colour, and squeezes its chroma into the cube: the share of the room
// to the cube's edge that a colour uses is left alone up to `knee` and compressed as knee + room * e / (1 + e)
// beyond it. The knee is the larger of 0.75 and what the unadjusted colour already used.
Vec intoGamut(const Vec& target, double y, const Vec& original, double originalGrey) {
    Vec origD{original[0] - originalGrey, original[1] - originalGrey, original[2] - originalGrey};
    double origHead = chromaHeadroom(origD, originalGrey);
    double knee = std::max(0.75, std::min(1.0, std::isinf(origHead) ? 0.0 : 1 / origHead));

    Vec d{target[0] - y, target[1] - y, target[2] - y};
    double head = chromaHeadroom(d, y);
    if (std::isinf(head) || 1 / head <= knee) return target;
    double used = 1 / head;
    double room = 1 - knee;
    double e = (used - knee) / std::max(room, 1e-12);
    double kept = knee + room * e / (1 + e);
    double f = kept / used;
    return {y + d[0] * f, y + d[1] * f, y + d[2] * f};
}

// Hexcone hue in turns (0..1), 0 for greys.
double hueTurns(const Vec& v) {
    double mx = std::max({v[0], v[1], v[2]});
    double mn = std::min({v[0], v[1], v[2]});
    double chroma = mx - mn;
    if (chroma <= 0) return 0;
    double sector;
    if (mx == v[0]) sector = (v[1] - v[2]) / chroma;
    else if (mx == v[1]) sector = 2 + (v[2] - v[0]) / chroma;
    else sector = 4 + (v[0] - v[1]) / chroma;
    double h = sector / 6;
    return h - std::floor(h);
}

double saturationOf(const Vec& v) {
    double mx = std::max({v[0], v[1], v[2]});
    double mn = std::min({v[0], v[1], v[2]});
    return mx > 0 ? (mx - mn) / mx : 0;
}

// Chroma scaled by `scale` around the grey y, landing at the grey newY.
Vec regrey(const Vec& v, double y, double newY, double scale) {
    return {newY + (v[0] - y) * scale, newY + (v[1] - y) * scale, newY + (v[2] - y) * scale};
}

// Black and white stay; at full strength the slope at the far end is 0.3, so nothing flattens out.
double brighten(double x, double amount) { return x + 0.7 * amount * x * (1 - x); }
double sCurve(double x) { return x * x * (3 - 2 * x); }

}  // namespace

double luma(Rgb c) { return weighted(toVec(c)); }
double hsvSaturation(Rgb c) { return saturationOf(toVec(c)); }

Rgb vibrance(Rgb c, double vibranceAmount, double gamma, double saturation) {
    double exponent = std::pow(2.0, -0.6 * gamma);  // 1/1.5 .. 1.5
    Vec v = toVec(c);
    for (double& x : v) x = std::pow(std::max(x, 0.0), exponent);
    double y = std::clamp(weighted(v), 0.0, 1.0);

    double sat = saturationOf(v);
    double hue = hueTurns(v);
    double skin = (1 - smooth(0.03, 0.08, std::abs(hue - 0.07))) * smooth(0.1, 0.2, sat) * (1 - smooth(0.6, 0.8, sat));
    // Muted colours get the full push, saturated ones and skin much less of it.
    double muted = (1 - sat) * (1 - 0.75 * skin);
    double scale = (1 + vibranceAmount * muted) * (1 + saturation);
    return toRgb(intoGamut(regrey(v, y, y, scale), y, v, y));
}

Rgb saturate(Rgb c, double bright, double dark, double gamma) {
    Vec v = toVec(c);
    double y = std::clamp(weighted(v), 0.0, 1.0);
    double shadow = dark > 0 ? 0.25 * (1 - y) * (1 - y) : 0.8 * y * (1 - y) * (1 - y);
    double toned = y + dark * shadow;
    const double bias = std::pow(2.0, gamma);
    toned = toned / (toned + (1 - toned) * bias);
    const double lift = 0.3 * bright;
    toned = toned * (1 - std::abs(lift)) + std::max(lift, 0.0);
    double follow = (toned + 0.1) / (y + 0.1);
    return toRgb(intoGamut(regrey(v, y, toned, follow), toned, v, y));
}

Rgb channels(Rgb c, double red, double green, double blue) {
    auto curve = [](double x, double s) { return std::pow(std::max(x, 0.0), std::pow(2.0, -s)); };
    return toRgb({curve(c.r, red), curve(c.g, green), curve(c.b, blue)});
}

Rgb exposure(Rgb c, double brightness, double contrast, double stopsSlider) {
    double gain = std::pow(2.0, 2 * stopsSlider);
    auto expose = [&](double display) {
        double x = srgbToLinear(display) * gain;
        if (stopsSlider > 0) x = x * (1 + x / (gain * gain)) / (1 + x);
        return std::clamp(linearToSrgb(x), 0.0, 1.0);
    };
    auto tone = [&](double display) {
        double e = expose(display);
        double k = e + 0.7 * contrast * (sCurve(e) - e);
        return brighten(k, brightness);
    };
    return toRgb({tone(c.r), tone(c.g), tone(c.b)});
}

Rgb enhancer(Rgb c, double boost, double bright) {
    Vec v = toVec(c);
    double y = std::clamp(weighted(v), 0.0, 1.0);
    double toned = brighten(y + 0.6 * boost * (sCurve(y) - y), bright);
    return toRgb(intoGamut(regrey(v, y, toned, 1 + 0.5 * boost), toned, v, y));
}

Rgb tinter(Rgb c, double red, double green, double blue) {
    Vec lin = mapEach(toVec(c), srgbToLinear);
    double y = std::clamp(weighted(lin), 0.0, 1.0);
    double fade = 1 - smooth(0.6, 1.0, y);  // no tint left at white
    auto gain = [&](double stops) { return 1 + (std::pow(2.0, stops) - 1) * fade; };
    Vec t{lin[0] * gain(red), lin[1] * gain(green), lin[2] * gain(blue)};
    double ty = weighted(t);
    for (double& x : t) x = ty > 0 ? x * y / ty : 0;
    Vec fitted = intoGamut(t, y, lin, y);
    for (double& x : fitted) x = std::clamp(x, 0.0, 1.0);
    return toRgb(mapEach(fitted, linearToSrgb));
}

Rgb bwColor(Rgb c, double red, double green, double blue) {
    Vec w{kWeights[0] * std::pow(4.0, red), kWeights[1] * std::pow(4.0, green), kWeights[2] * std::pow(4.0, blue)};
    double grey = (w[0] * c.r + w[1] * c.g + w[2] * c.b) / (w[0] + w[1] + w[2]);
    return toRgb({grey, grey, grey});
}

Rgb drago(Rgb c, double whiteLevel, double bias, double saturation) {
    Vec lin = mapEach(toVec(c), srgbToLinear);
    double y = std::clamp(weighted(lin), 0.0, 1.0);

    // The picture's white is the scene's maximum; luminance y of the picture is Lw / Lmax.
    double lmax = std::pow(2.0, 4 * whiteLevel) - 1;
    double logPart = std::abs(lmax) < 1e-9 ? y : std::log1p(lmax * y) / std::log1p(lmax);
    double b = std::pow(2.0, bias);
    double base = 2 + 8 * std::pow(std::max(y, 1e-6), std::log(b) / std::log(0.5));
    double ld = std::clamp(logPart * std::log(10.0) / std::log(base), 0.0, 1.0);

    Vec t;
    if (y <= 0) {
        t = {0, 0, 0};
    } else {
        double s = 1 + 0.6 * saturation;
        for (int i = 0; i < 3; ++i) t[i] = std::pow(std::max(lin[i] / y, 1e-6), s);
        double ty = weighted(t);
        for (double& x : t) x *= ld / ty;
    }
    Vec fitted = intoGamut(t, ld, lin, y);
    for (double& x : fitted) x = std::clamp(x, 0.0, 1.0);
    return toRgb(mapEach(fitted, linearToSrgb));
}

Rgb model(std::string_view shader, Rgb c, const Uniforms& u) {
    auto at = [&](const char* name) {
        auto it = u.find(name);
        return it == u.end() ? 0.0 : it->second;
    };
    if (shader == "xvibrance") return vibrance(c, at("vibrance"), at("gamma"), at("saturation"));
    if (shader == "xsaturate") return saturate(c, at("bright"), at("dark"), at("gamma"));
    if (shader == "xchannels") return channels(c, at("red"), at("green"), at("blue"));
    if (shader == "xexposure") return exposure(c, at("brightness"), at("contrast"), at("exposure"));
    if (shader == "xxenhancer") return enhancer(c, at("boost"), at("bright"));
    if (shader == "xtinter") return tinter(c, at("red"), at("green"), at("blue"));
    if (shader == "xbwcolor") return bwColor(c, at("red"), at("green"), at("blue"));
    if (shader == "drago") return drago(c, at("red"), at("blue"), at("green"));
    return c;
}

}  // namespace vl::adjust
