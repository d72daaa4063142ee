/*
 * Computes two picture effects one pixel at a time, from textures sampled on the CPU as GL would.
 * Texture keeps its rows bottom first in byte units, and sample() filters them and returns 0 to 1.
 * white() counts bright neighbours and returns a range, because a value near the threshold may
 * fall on either side in GL. sketch() finds edges from neighbouring brightness, then mode 0 adds
 * turned pen strokes and other modes use a grey, high-contrast layer.
 */
#include "support/LightSketchModels.h"

#include <algorithm>
#include <cmath>

namespace vl::formula {

namespace {

Colour clamp01(Colour c) {
    for (double& v : c) v = std::clamp(v, 0.0, 1.0);
    return c;
}

double mixd(double a, double b, double t) { return a * (1 - t) + b * t; }

Colour mixc(const Colour& a, const Colour& b, double t) {
    return {mixd(a[0], b[0], t), mixd(a[1], b[1], t), mixd(a[2], b[2], t)};
}

Colour times(const Colour& a, const Colour& b) { return {a[0] * b[0], a[1] * b[1], a[2] * b[2]}; }

double lumaOf(const Colour& c) { return 0.2125 * c[0] + 0.7154 * c[1] + 0.0721 * c[2]; }

double overlay(double a, double b) { return a < 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }

Colour overlay(const Colour& a, const Colour& b) {
    return {overlay(a[0], b[0]), overlay(a[1], b[1]), overlay(a[2], b[2])};
}

Colour contrastSaturationBrightness(const Colour& x, double brt, double sat, double con) {
    const Colour bright = {x[0] * brt, x[1] * brt, x[2] * brt};
    // Luma is taken after brightness, so sat = 0 leaves the brightened grey; con then stretches
    // distances from 0.5.
    const double l = lumaOf(bright);
    const Colour saturated = mixc({l, l, l}, bright, sat);
    return mixc({0.5, 0.5, 0.5}, saturated, con);
}

Colour vibrance(const Colour& x, double v) {
    const double average = (x[0] + x[1] + x[2]) / 3;
    const double m = std::max({x[0], x[1], x[2]});
    // A negative v pulls channels up towards the largest: (1, 0.5, 0) with v = -0.3 has weight 0.6
    // and becomes (1, 0.8, 0.6). The weight can pass 1 and overshoot, so sketch() clamps
    // afterwards.
    return mixc(x, {m, m, m}, (m - average) * (-4 * v));
}

double intensity(const Texture& t, double s, double u) {
    const Colour c = t.sample(s, u);
    // A vector length, not an average: white gives about 1.73.
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

// The pen texture turned by u x 3.1415 x 0.1 about the middle and zoomed, at p.
Colour pen(const Texture& pen, double px, double py, double width, double height, double u) {
    const double angle = u * 3.1415 * 0.1;
    const double ratio = height / width;
    const double qx = px - 0.5, qy = py - 0.5;
    const double nx = qx * ratio * std::cos(angle) - qy * std::sin(angle);
    const double ny = qx * ratio * std::sin(angle) + qy * std::cos(angle);
    const double rx = nx / ratio, ry = ny;
    const double ad = std::sqrt(0.25 * ratio * ratio + 0.25);
    const double beta = std::atan2(1.0, ratio);
    // At angle 0 both factors come to 1, apart from the shortened 3.1415, so an unturned pen is
    // not zoomed.
    const double vx = 0.5 * ratio / (ad * std::cos(beta - std::abs(angle)));
    const double vy = 0.5 / (ad * std::cos(3.1415 * 0.5 - beta - std::abs(angle)));
    const double zoom = std::min(vx, vy);
    return pen.sample(0.5 + rx * zoom, 0.5 + ry * zoom);
}

// Points inside the unit circle, scaled by white(), whose divisor 12.0 must match their number.
const double kOffsets[12][2] = {{-0.326212, -0.405805}, {-0.840144, -0.073580}, {-0.695914, 0.457137},
                                {-0.203345, 0.620716},  {0.962340, -0.194983},  {0.473434, -0.480026},
                                {0.519456, 0.767022},   {0.185461, -0.893124},  {0.507431, 0.064425},
                                {0.896420, 0.412458},   {-0.321940, -0.932615}, {-0.791559, -0.597705}};

}  // namespace

Texture::Texture(const Image& image) : width_(image.pixelWidth()), height_(image.pixelHeight()) {
    texels_.resize(static_cast<size_t>(width_) * height_);
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i) {
            const uint8_t* p = image.pixel(i, height_ - 1 - j);
            texels_[static_cast<size_t>(j) * width_ + i] = {double(p[0]), double(p[1]), double(p[2])};
        }
}

Colour Texture::texel(int i, int j) const {
    i = std::clamp(i, 0, width_ - 1);
    j = std::clamp(j, 0, height_ - 1);
    return texels_[static_cast<size_t>(j) * width_ + i];
}

Colour Texture::sample(double s, double t) const {
    const double x = s * width_ - 0.5, y = t * height_ - 0.5;
    const double x0 = std::floor(x), y0 = std::floor(y);
    const int i = static_cast<int>(x0), j = static_cast<int>(y0);
    // Mesa filters 8-bit textures in 8-bit steps: weights in 256ths, each blend rounded to a byte.
    const double wx = std::round((x - x0) * 256), wy = std::round((y - y0) * 256);
    // A fraction of 0.3 gives weight 77, so 10 and 20 blend to 3330 / 256 = 13.008, rounded to 13.
    // Rounding at each blend makes the order matter: across first, then up.
    auto blend = [](double p, double q, double w) { return std::round((p * (256 - w) + q * w) / 256); };
    const Colour a = texel(i, j), b = texel(i + 1, j), c = texel(i, j + 1), d = texel(i + 1, j + 1);
    Colour out;
    for (int k = 0; k < 3; ++k)
        out[k] = blend(blend(a[k], b[k], wx), blend(c[k], d[k], wx), wy) / 255;
    return out;
}

std::array<double, 2> Texture::centre(int x, int y) const {
    // y counts from the top and t from the bottom; sampling at this point lands on the texel
    // itself.
    return {(x + 0.5) / width_, (height_ - 1 - y + 0.5) / height_};
}

WhiteRange white(const Texture& picture, int x, int y, double r, double margin) {
    const auto [px, py] = picture.centre(x, y);
    const double s = 0.005 * (r * 6.0 * 0.3);
    const double edge = r * 0.8;
    const Colour c = picture.sample(px, py);
    // Only green reaches the result: out = Screen(g, c), g = (c.g + the thresholded greens) / 12.
    double low = c[1], high = c[1];
    WhiteRange range;
    for (const auto& o : kOffsets) {
        const double green = picture.sample(px + s * o[0], py + s * o[1])[1];
        // A green this close to the threshold counts as 0 in low and 1 in high, so the range
        // covers both outcomes.
        if (std::abs(green - edge) <= margin) {
            ++range.uncertain;
            high += 1;
        } else if (green >= edge) {
            low += 1;
            high += 1;
        }
    }
    for (int k = 0; k < 3; ++k) {
        // With c at 0.5 throughout, six certain and two uncertain greens, low is 6.5 and high 8.5,
        // giving about 0.771 to 0.854. A full count of 13 passes 12, hence the clamp.
        range.low[k] = std::clamp(1 - (1 - low / 12.0) * (1 - c[k]), 0.0, 1.0);
        range.high[k] = std::clamp(1 - (1 - high / 12.0) * (1 - c[k]), 0.0, 1.0);
    }
    return range;
}

Colour sketch(const Texture& picture, const Texture& penTexture, int x, int y, int mode) {
    const std::array<double, 2> p = picture.centre(x, y);
    const double px = p[0], py = p[1];
    const Colour o = picture.sample(px, py);
    // The same step serves both directions: in a 200 x 100 picture it is one texel across but half
    // a texel up.
    const double d = 1.0 / picture.width();
    auto I = [&](double dx, double dy) { return intensity(picture, px + dx, py + dy); };
    const double gx = I(-d, d) + 2 * I(-d, 0) + I(-d, -d) - I(d, d) - 2 * I(d, 0) - I(d, -d);
    const double gy = -I(-d, d) - 2 * I(0, d) - I(d, d) + I(-d, -d) + 2 * I(0, -d) + I(d, -d);
    // Flat areas give 0 and so a white e; strong edges drive e to black.
    const double grad = std::clamp((std::abs(gx) + std::abs(gy)) * 0.5, 0.0, 1.0);
    const Colour e = {1 - grad, 1 - grad, 1 - grad};
    const double w = picture.width(), h = picture.height();
    if (mode == 0) {
        const Colour red = pen(penTexture, px, py, w, h, o[0]);
        // The added 45 and 90 turn the pen by about 14.1 and 28.3 radians, or 2.25 and 4.5 turns,
        // so the three stroke layers lie at different angles.
        const Colour blue = pen(penTexture, px, py, w, h, o[2] + 45.0);
        const Colour green = pen(penTexture, px, py, w, h, o[1] + 90.0);
        const Colour strokes = times(times(red, red), times(blue, green));
        Colour a = overlay(times(o, e), strokes);
        // Bright pixels return towards the original, so strokes show mostly in the dark parts.
        a = mixc(a, o, lumaOf(o));
        return clamp01(vibrance(a, -0.6));
    }
    const Colour a = mixc(o, overlay(o, e), 0.7);
    // b is grey and may go below 0 (luma 0.1 gives -0.1); only the final clamp limits it.
    const Colour b = contrastSaturationBrightness(a, 1.0, 0.0, 1.5);
    return clamp01(vibrance(mixc(o, times(o, b), 0.7), -0.3));
}

}  // namespace vl::formula
