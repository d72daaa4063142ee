/*
 * Works out on the CPU what two images give when blended channel by channel, or when one shifts
 * the other. blendPicture takes each channel through blendShown to blendMode and its small
 * helpers. glassPicture calls sampleLinear twice a pixel: the grey of the first sample decides
 * where the second is taken. No function keeps state between calls, so order does not matter.
 */
#include "support/SecondImageModels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vl::second {
namespace {

double colorDodge(double b, double l) { return l == 1.0 ? 1.0 : std::min(b / (1.0 - l), 1.0); }
// Here l = 0 is the division by zero, and gives 0 even for b = 1. b = 0.8 with l = 0.5 gives 1 -
// 0.2 / 0.5 = 0.6.
double colorBurn(double b, double l) { return l == 0.0 ? 0.0 : std::max(1.0 - (1.0 - b) / l, 0.0); }
// Each half of l is stretched to 0..1 for its helper. At l = 0.5 the dodge gets 0 and returns b
// unchanged.
double vividLight(double b, double l) { return l < 0.5 ? colorBurn(b, 2 * l) : colorDodge(b, 2 * (l - 0.5)); }
double reflect(double b, double l) { return l == 1.0 ? 1.0 : std::min(b * b / (1.0 - l), 1.0); }
double overlay(double b, double l) { return b < 0.5 ? 2 * b * l : 1 - 2 * (1 - b) * (1 - l); }

// Clamping comes first so that a value outside 0..1 cannot wrap round in the byte. 0.5 becomes
// 127.5 and rounds up to 128.
uint8_t toByte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

double blendMode(int mode, double b, double l) {
    switch (mode) {
        case 1: return b * l;
        case 2: return overlay(b, l);
        case 3: return 1 - (1 - b) * (1 - l);
        case 4: return std::max(b, l);
        case 5: return std::min(b, l);
        case 6: return (b + l) / 2;
        case 7: case 16: return std::min(b + l, 1.0);
        case 8: case 17: return std::max(b + l - 1, 0.0);
        case 9: return std::abs(b - l);
        case 10: return 1 - std::abs(1 - b - l);
        case 11: return b + l - 2 * b * l;
        // Both halves give b at l = 0.5, so there is no jump where they meet.
        case 12: return l < 0.5 ? 2 * b * l + b * b * (1 - 2 * l) : std::sqrt(b) * (2 * l - 1) + 2 * b * (1 - l);
        case 13: return overlay(l, b);
        // Swapped arguments make l, not b, choose the branch: b = 0.2, l = 0.75 gives 1 - 2 * 0.25
        // * 0.8 = 0.6.
        case 14: return colorDodge(b, l);
        case 15: return colorBurn(b, l);
        case 18: return l < 0.5 ? std::max(b + 2 * l - 1, 0.0) : std::min(b + 2 * (l - 0.5), 1.0);
        case 19: return vividLight(b, l);
        case 20: return l < 0.5 ? std::min(b, 2 * l) : std::max(b, 2 * (l - 0.5));
        case 21: return vividLight(b, l) < 0.5 ? 0.0 : 1.0;
        case 22: return reflect(b, l);
        case 23: return reflect(l, b);
        case 24: return std::min(b, l) - std::max(b, l) + 1;
        default: return b;
    }
}

double blendShown(int mode, double b, double l, double r) {
    // r works in opposite directions: r = 1 shows only l in mode 0 but the full blend in the
    // others, where r = 0 leaves the bare l.
    if (mode == 0) return b * (1 - r) + l * r;
    return blendMode(mode, b, l) * r + l * (1 - r);
}

bool hardMixTie(double b, double l) { return std::abs(vividLight(b, l) - 0.5) < 1e-5; }

ImagePtr blendPicture(const Image& picture, const Image& layer, int mode, double r) {
    const int w = picture.pixelWidth(), h = picture.pixelHeight();
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* b = picture.pixel(x, y);
            const uint8_t* l = layer.pixel(x, y);
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            // Alpha byte 25 (0.098) keeps the picture's pixel with its own alpha; 26 (0.102) is
            // blended and comes out opaque.
            if (l[3] / 255.0 < 0.1) {
                std::copy_n(b, 4, o);
                continue;
            }
            for (int c = 0; c < 3; ++c) o[c] = toByte(blendShown(mode, b[c] / 255.0, l[c] / 255.0, r));
            o[3] = 255;
        }
    return Image::create(w, h, std::move(out));
}

void sampleLinear(const Image& image, double s, double t, double rgba[4]) {
    const int w = image.pixelWidth(), h = image.pixelHeight();
    // Texel centres at (i + 0.5) / w; rows counted from the bottom, as the texture holds them.
    const double u = s * w - 0.5, v = t * h - 0.5;
    // With w = 4, s = 0.5 gives u = 1.5, so texels 1 and 2 count half each. At s = 0, u is -0.5:
    // floor gives -1 and a weight of 0.5, where a cast would give 0 and a negative weight.
    const double fu = std::floor(u), fv = std::floor(v);
    const double au = u - fu, av = v - fv;
    auto texel = [&](double i, double j, int c) {
        const int x = std::clamp(static_cast<int>(i), 0, w - 1);
        const int fromBottom = std::clamp(static_cast<int>(j), 0, h - 1);
        return image.pixel(x, h - 1 - fromBottom)[c] / 255.0;
    };
    for (int c = 0; c < 4; ++c)
        rgba[c] = (texel(fu, fv, c) * (1 - au) + texel(fu + 1, fv, c) * au) * (1 - av) +
                  (texel(fu, fv + 1, c) * (1 - au) + texel(fu + 1, fv + 1, c) * au) * av;
}

ImagePtr glassPicture(const Image& picture, const Image& texture, double feature, double size,
                      std::vector<bool>* unsure, double wrapMargin) {
    const int w = picture.pixelWidth(), h = picture.pixelHeight();
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    if (unsure) unsure->assign(static_cast<size_t>(w) * h, false);
    // Repeats of the texture across the width: 0.75 at size 1, 15.75 at size 0.
    const double f = 15.0 * (1.0 - size + 0.05);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double s = (x + 0.5) / w, t = 1.0 - (y + 0.5) / h;
            // The factor h / w makes a repeat as many pixels high as wide, whatever the picture's
            // shape.
            const double qs = s * f, qt = t * f * h / w;
            const double q[2] = {qs - std::floor(qs), qt - std::floor(qt)};
            if (unsure)
                for (double v : q)
                    if (v < wrapMargin || v > 1 - wrapMargin) (*unsure)[static_cast<size_t>(y) * w + x] = true;
            double tex[4], hero[4];
            sampleLinear(texture, q[0], q[1], tex);
            const double g = 0.299 * tex[0] + 0.587 * tex[1] + 0.114 * tex[2];
            // Mid grey moves nothing; white moves by +0.12 * feature and black by the same amount
            // the other way. The one offset serves both s and t, so the shift runs along a
            // diagonal of the picture.
            const double offset = (2 * g - 1) * feature * 0.12;
            sampleLinear(picture, s + offset, t + offset, hero);
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) o[c] = toByte(hero[c]);
            o[3] = 255;
        }
    return Image::create(w, h, std::move(out));
}

}  // namespace vl::second
