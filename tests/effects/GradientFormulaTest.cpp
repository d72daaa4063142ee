// GRADIENT chosen by mode name in the real renderer, against its formula computed in double precision: every
// preset, the Feature slider at 1, 0.5 and 0, colours picked through the popover's controllers, and colours
// whose channels are equal (a grey gradient has no hue of its own).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AdjustPictures.h"
#include "effects/ColorPickedEffect.h"
#include "engine/RendererTestFixture.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/ui/PanelSlider.h"
#include "support/GradientModel.h"

namespace vl::test {
namespace {

using gradient::Rgb;

struct ColourPair {
    const char* what;
    Rgb c1, c2;
    bool picked;  // false: the start colours, red and green
};

const ColourPair kPairs[] = {
    {"start colours", {1, 0, 0}, {0, 1, 0}, false},
    {"picked colours", {0.9, 0.6, 0.1}, {0.1, 0.3, 0.9}, true},
    {"equal channels", {0.5, 0.5, 0.5}, {0.8, 0.8, 0.8}, true},
    {"white and black", {1, 1, 1}, {0, 0, 0}, true},
};

// The largest step between the read-back and the formula, and where.
struct Difference {
    int steps = 0, x = 0, y = 0;
};

Difference compare(const Image& photo, const Image& out, int mode, double radius, const ColourPair& pair) {
    Difference worst;
    const int h = photo.pixelHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < photo.pixelWidth(); ++x) {
            // Texture coordinates run from the bottom row up, through pixel centres.
            const double ty = 1.0 - (y + 0.5) / h;
            const Rgb e = gradient::mgradient(colourAt(photo, x, y), ty, mode, radius, pair.c1, pair.c2);
            const uint8_t* p = out.pixel(x, y);
            const double expected[] = {e.r, e.g, e.b};
            for (int c = 0; c < 3; ++c) {
                const int step = std::abs(int(std::lround(std::clamp(expected[c], 0.0, 1.0) * 255)) - p[c]);
                if (step > worst.steps) worst = {step, x, y};
            }
            if (p[3] != 255 && worst.steps < 255) worst = {255, x, y};  // the photo's alpha stays
        }
    return worst;
}

TEST_F(RendererTest, GradientEqualsItsFormulaInEveryPresetForEveryFeatureAndColours) {
    // A real photo, and a strip of greys and primaries below it for the HSL edge cases.
    ImagePtr cat = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/chelsea.png");
    ASSERT_NE(cat, nullptr);
    const int w = 160, h = 120;
    ImagePtr photo = makeImage(w, h, [&](int x, int y) {
        if (y < 100) {
            const uint8_t* p = cat->pixel(x * 2 + 60, y * 2 + 40);
            return Rgba{p[0], p[1], p[2], 255};
        }
        const uint8_t v = static_cast<uint8_t>(x * 255 / (w - 1));
        const Rgba edges[] = {{v, v, v, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {v, 255, 0, 255}};
        return edges[(y - 100) / 4];
    });
    r->openImage(photo, true);
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    r->setEffect("GRADIENT", bar.get());
    auto* effect = dynamic_cast<ColorPickedEffect*>(r->currentEffect());
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->radiusSlider(), nullptr);

    for (const ColourPair& pair : kPairs) {
        if (pair.picked) {
            const float one[] = {float(pair.c1.r), float(pair.c1.g), float(pair.c1.b), 1};
            const float two[] = {float(pair.c2.r), float(pair.c2.g), float(pair.c2.b), 1};
            effect->colorPicked(effect->colorController(1), one);
            effect->colorPicked(effect->colorController(2), two);
        }
        for (double radius : {1.0, 0.5, 0.0}) {
            effect->radiusSlider()->setValue(radius);
            effect->radiusSlider()->sendActionsForControlEvent(ControlEvent::TouchUpInside);
            for (int mode = 0; mode < 5; ++mode) {
                SCOPED_TRACE(std::string(pair.what) + ", Feature " + std::to_string(radius) + ", preset " +
                             std::to_string(mode));
                effect->modePicked(std::to_string(mode));
                const Difference d = compare(*photo, *preOpacity(), mode, radius, pair);
                EXPECT_LE(d.steps, 2) << "at pixel " << d.x << ", " << d.y;
            }
        }
    }
}

}  // namespace
}  // namespace vl::test
