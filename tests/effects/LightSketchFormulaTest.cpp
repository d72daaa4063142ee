// LIGHT's first preset and SKETCH, chosen by mode name in the real renderer and applied, against the formulas
// computed in double precision from the same picture (and, for SKETCH, the pen texture the dispatch bound).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/RendererTestFixture.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/ui/PanelSlider.h"
#include "support/LightSketchModels.h"

namespace vl::test {
namespace {

// A part of a real photo with fur, highlights and shadow; wider than high, so SKETCH's vertical step (a
// pixel's width) falls between rows.
ImagePtr photoPart() {
    static ImagePtr part = [] {
        ImagePtr photo = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/chelsea.png");
        if (!photo) return ImagePtr();
        return makeImage(180, 120, [&](int x, int y) {
            const uint8_t* p = photo->pixel(x + 120, y + 60);
            return Rgba{p[0], p[1], p[2], 255};
        });
    }();
    return part;
}

// One small bright spot on grey: the glow's twelve samples show as twelve copies around it, as far out as the
// spread (0.009 of the picture at Feature 1) puts them.
ImagePtr spot() {
    return makeImage(120, 80, [](int x, int y) {
        const bool lit = std::abs(x - 60) <= 1 && std::abs(y - 40) <= 1;
        return lit ? Rgba{250, 250, 250, 255} : Rgba{90, 120, 100, 255};
    });
}

class FormulaTest : public RendererTest {
protected:
    // The effect of that name over the picture, its Feature slider lifted at feature (when given) and its preset
    // chosen, then applied: the working image afterwards.
    ImagePtr applied(const ImagePtr& picture, const char* name, int preset, double feature = -1) {
        r->openImage(picture, true);
        r->setEffect(name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        EXPECT_NE(effect, nullptr);
        if (!effect) return nullptr;
        if (feature >= 0) {
            effect->radiusSlider()->setValue(feature);
            effect->radiusSlider()->sendActionsForControlEvent(ControlEvent::TouchUpInside);
        }
        if (preset > 0) effect->modePicked(std::to_string(preset));
        auxiliary = readTexture(*r->bufferSecondTexture(), imageWidth, imageHeight);
        r->apply();
        return readTexture(*r->bufferTexture(), imageWidth, imageHeight);
    }

    std::shared_ptr<View> bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    ImagePtr auxiliary;  // the auxiliary texture as the effect saw it
};

TEST_F(FormulaTest, LightsFirstPresetIsTheWhiteGlowOfItsFormula) {
    ASSERT_NE(photoPart(), nullptr);
    struct Case {
        const char* picture;
        ImagePtr image;
        double feature;  // -1: the slider's start value, 1
    };
    const Case cases[] = {{"photo", photoPart(), -1}, {"photo", photoPart(), 0.9}, {"spot", spot(), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " at Feature " + std::to_string(c.feature));
        ImagePtr out = applied(c.image, "LIGHT", 0, c.feature);
        ASSERT_NE(out, nullptr);
        const formula::Texture picture(*c.image);
        const double r = c.feature < 0 ? 1.0 : c.feature;
        int uncertain = 0, worst = 0;
        for (int y = 0; y < out->pixelHeight(); ++y)
            for (int x = 0; x < out->pixelWidth(); ++x) {
                const formula::WhiteRange range = formula::white(picture, x, y, r, 1.0 / 255);
                uncertain += range.uncertain > 0;
                for (int k = 0; k < 3; ++k) {
                    const double v = out->pixel(x, y)[k];
                    const double below = range.low[k] * 255 - v, above = v - range.high[k] * 255;
                    worst = std::max(worst, static_cast<int>(std::ceil(std::max({below, above, 0.0}) - 1e-9)));
                }
                ASSERT_EQ(out->pixel(x, y)[3], 255);
            }
        EXPECT_LE(worst, 2) << "steps of 255 outside what the formula allows";
        EXPECT_LT(uncertain, out->pixelWidth() * out->pixelHeight() / 50) << "too few pixels decide the test";
    }
}

// At Feature 1 the threshold is 0.8: a green of 205 reaches it, 203 does not (204 is 0.8 itself, where single
// precision decides); the glow screens the picture with (the centre's green + the samples that reach it) / 12.
TEST_F(FormulaTest, LightsThresholdAtFeatureOneIsFourFifths) {
    for (const int green : {203, 205}) {
        SCOPED_TRACE(green);
        ImagePtr out = applied(solidImage(40, 30, {100, uint8_t(green), 60, 255}), "LIGHT", 0);
        ASSERT_NE(out, nullptr);
        const double g = (green / 255.0 + (green > 204 ? 12 : 0)) / 12;
        const double expected[3] = {100 / 255.0, green / 255.0, 60 / 255.0};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out->pixel(20, 15)[k], std::min(1.0, 1 - (1 - g) * (1 - expected[k])) * 255, 1.0) << k;
    }
}

// The pen is read at turned coordinates, which single precision and the filter's rounding to bytes can put one
// byte off the model now and then; through the overlay that moves a channel by up to three steps.
TEST_F(FormulaTest, SketchBothPresetsDrawTheirFormulaWithThePenTexture) {
    ASSERT_NE(photoPart(), nullptr);
    for (const int preset : {0, 1}) {
        SCOPED_TRACE(preset);
        ImagePtr out = applied(photoPart(), "SKETCH", preset);
        ASSERT_NE(out, nullptr);
        ASSERT_NE(auxiliary, nullptr);
        const formula::Texture picture(*photoPart()), pen(*auxiliary);
        double worst = 0, total = 0;
        int beyondTwo = 0;
        for (int y = 0; y < out->pixelHeight(); ++y)
            for (int x = 0; x < out->pixelWidth(); ++x) {
                const formula::Colour want = formula::sketch(picture, pen, x, y, preset);
                for (int k = 0; k < 3; ++k) {
                    const double d = std::abs(out->pixel(x, y)[k] - want[k] * 255);
                    worst = std::max(worst, d);
                    beyondTwo += d > 2;
                    total += d;
                }
            }
        const int channels = 3 * out->pixelWidth() * out->pixelHeight();
        EXPECT_LE(worst, 3.5);
        EXPECT_LE(beyondTwo, channels / 5000) << "channels more than 2 steps of 255 from the formula";
        EXPECT_LT(total / channels, 0.5);
        EXPECT_FALSE(imagesNear(*photoPart(), *out, 20)) << "the sketch should change the photo";
    }
}

}  // namespace
}  // namespace vl::test
