/*
 * Works out on the CPU how an effect image is mixed over a working image. For each pixel
 * compositeImage calls compositePixel, which takes the effect's share from compositeAmount, mixes
 * the two colours and, if asked, draws rings along the edges of up to four circular masks.
 */
#include "support/CompositeModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vl::test {

namespace {

constexpr float kRing = 0.005f;
constexpr ColourF kRingColour = {0.75f, 0.75f, 0.75f, 0.75f};
constexpr ColourF kSelectedColour = {1.0f, 0.55f, 0.0f, 1.0f};

struct MaskSlot {
    float x, y, radius, blur;
};

MaskSlot slot(const CompositeUniforms& u, int k) {
    return {u.maskData[4 * k], u.maskData[4 * k + 1], u.maskData[4 * k + 2], u.maskData[4 * k + 3]};
}

// The vertical offset is scaled by the ratio, so circles stay round in images that aren't square.
float distanceTo(const CompositeUniforms& u, const MaskSlot& m, float s, float t) {
    return std::hypot(s - m.x, (t - m.y) * u.ratio);
}

// Falls smoothly from 1 at the inner radius to 0 at the radius. With radius 0.4 and blur 0.5 the
// inner radius is 0.2, and a distance of 0.3 gives 0.5. The tiny minimum avoids a division by zero
// when blur is 0.
float circle(const CompositeUniforms& u, const MaskSlot& m, float s, float t) {
    const float inner = m.radius * (1.0f - std::clamp(m.blur, 0.0f, 1.0f));
    const float x = std::clamp((m.radius - distanceTo(u, m, s, t)) / std::max(m.radius - inner, 1e-6f), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// Expects premultiplied colours: the top one is added without being multiplied by its alpha.
ColourF over(const ColourF& top, const ColourF& under) {
    ColourF out;
    for (int c = 0; c < 4; ++c) out[c] = top[c] + under[c] * (1.0f - top[3]);
    return out;
}

ColourF toFloat(const uint8_t* p) { return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}; }

}  // namespace

CompositeUniforms& CompositeUniforms::mask(int k, float x, float y, float radius, float blur) {
    maskData[4 * k] = x;
    maskData[4 * k + 1] = y;
    maskData[4 * k + 2] = radius;
    maskData[4 * k + 3] = blur;
    return *this;
}

// The brush, when used, replaces the circles. A negative radius marks an unused slot, and with no
// slot in use the effect covers everything, even when inverted. Overlapping circles take the
// larger amount, not the sum.
float compositeAmount(const CompositeUniforms& u, float s, float t, float brushRed) {
    if (u.useBrush > 0.5f) return u.invertBrush > 0.5f ? 1.0f - brushRed : brushRed;
    float amount = 0.0f;
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        const MaskSlot m = slot(u, k);
        if (m.radius < 0.0f) continue;
        any = true;
        amount = std::max(amount, circle(u, m, s, t));
    }
    if (!any) return 1.0f;
    return u.invert > 0.5f ? 1.0f - amount : amount;
}

ColourF compositePixel(const CompositeUniforms& u, const ColourF& working, const ColourF& effect, float brushRed,
                       float s, float t) {
    const float a = std::clamp(u.opacity, 0.0f, 1.0f) * compositeAmount(u, s, t, brushRed);
    ColourF out;
    for (int c = 0; c < 4; ++c) out[c] = working[c] * (1.0f - a) + effect[c] * a;
    if (u.useBrush > 0.5f || u.drawMask <= 0.5f) return out;
    ColourF selectedRing = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const MaskSlot m = slot(u, k);
        if (m.radius < 0.0f) continue;
        const float off = std::abs(distanceTo(u, m, s, t) - m.radius);
        const bool selected = std::abs(float(k) - u.selectedMask) < 0.5f;
        // Kept aside and laid on last, so the selected ring covers the others whatever its slot.
        if (selected && off < kRing)
            selectedRing = kSelectedColour;
        else if (!selected && off < kRing * 0.5f)
            out = over(kRingColour, out);
    }
    return over(selectedRing, out);
}

ImagePtr compositeImage(const CompositeUniforms& u, const Image& working, const Image& effect,
                        const Image* brushMask) {
    const int w = working.pixelWidth(), h = working.pixelHeight();
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres with t counted from the bottom: in an image 4 high, row 0
            // has t = 0.875.
            const float s = (x + 0.5f) / w, t = (h - y - 0.5f) / h;
            const float brush = brushMask ? brushMask->pixel(x, y)[0] / 255.0f : 0.0f;
            const ColourF c = compositePixel(u, toFloat(working.pixel(x, y)), toFloat(effect.pixel(x, y)), brush, s, t);
            for (int i = 0; i < 4; ++i)
                px[(static_cast<size_t>(y) * w + x) * 4 + i] =
                    static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
        }
    return Image::create(w, h, std::move(px));
}

}  // namespace vl::test
