// Every preset of the twelve effects and styles drawn once over a small real photo, as the renderer's pass draws
// it but into a float target, so that nothing the shader writes is hidden by clamping: finite, in range, opaque, unlike the
// photo and unlike the effect's other presets; and every slider of each preset usable at both ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PresetPictures.h"
#include "engine/RendererTestFixture.h"
#include "platform/ui/ViewController.h"
#include "support/EffectControls.h"

namespace vl::test {
namespace {

constexpr int W = 120, H = 80;

struct Family {
    const char* modeName;
    int presets;
    bool givenFormula;  // LIGHT's first preset and SKETCH compute the Part's formula, which may leave 0..1
};

// STRAIGHT has no presets and starts level, showing the photo as it is: only its slider is tried.
const Family kFamily[] = {{"STRAIGHT", 0, false}, {"DEFORMS", 5, false}, {"WAVES", 4, false}, {"TILES", 4, false},
                          {"PIXELS", 4, false},   {"MULTI", 2, false},   {"GRAIN", 2, false}, {"LIGHT", 5, true},
                          {"SKETCH", 2, true},    {"EDGES", 4, false},   {"LINES", 14, false}, {"HALFTONE", 4, false}};

// The fixture photo with swatches of the range's ends (black, white, primaries) along its bottom.
ImagePtr photo() {
    static ImagePtr picture = photoWithSwatches(W);
    return picture;
}

std::vector<float> photoValues() {
    std::vector<float> v;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 4; ++k) v.push_back(photo()->pixel(x, y)[k] / 255.0f);
    return v;
}

double meanColourDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3) sum += std::abs(a[i] - b[i]);
    return sum / (a.size() * 0.75);
}

// What is wrong with a drawn picture, or "" when nothing is.
std::string fault(const std::vector<float>& v, bool mayLeaveRange) {
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string where = " at value " + std::to_string(i);
        if (!std::isfinite(v[i])) return "not finite" + where;
        if (i % 4 == 3 && std::abs(v[i] - 1.0f) > 1e-5f) return "alpha " + std::to_string(v[i]) + where;
        if (!mayLeaveRange && (v[i] < -1e-5f || v[i] > 1.0f + 1e-5f))
            return "out of range " + std::to_string(v[i]) + where;
    }
    return "";
}

class EffectsAndStylesLooksTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_NE(photo(), nullptr);
        r->openImage(photo(), true);
    }

    // The effect made current with its auxiliary texture, its preset chosen.
    MultiProgramUI* choose(const char* name, int row) {
        r->setEffect(name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        if (effect) effect->modePicked(std::to_string(row));
        return effect;
    }

    // The sliders that change the look: the Feature slider or the effect's own.
    static std::vector<PanelSlider*> lookSliders(MultiProgramUI& effect) {
        if (effect.sliderContent()) return slidersIn(effect.sliderContent()->view());
        return {};
    }

    std::shared_ptr<View> bar = std::make_shared<View>(Rect{0, 0, 320, 70});
};

TEST_F(EffectsAndStylesLooksTest, EveryPresetIsItsOwnLookOfThePhoto) {
    const std::vector<float> original = photoValues();
    for (const Family& f : kFamily) {
        std::vector<std::vector<float>> looks;
        for (int row = 0; row < f.presets; ++row) {
            SCOPED_TRACE(std::string(f.modeName) + " preset " + std::to_string(row + 1));
            MultiProgramUI* effect = choose(f.modeName, row);
            ASSERT_NE(effect, nullptr);
            looks.push_back(drawCurrentEffect(*r));
            EXPECT_EQ(fault(looks.back(), f.givenFormula), "");
            EXPECT_GT(meanColourDifference(looks.back(), original), 0.01) << "too close to the photo";
            for (int other = 0; other < row; ++other)
                EXPECT_GT(meanColourDifference(looks.back(), looks[other]), 0.01)
                    << "too close to preset " << other + 1;
        }
    }
}

TEST_F(EffectsAndStylesLooksTest, EverySliderOfEveryPresetWorksToBothEnds) {
    for (const Family& f : kFamily) {
        for (int row = 0; row < std::max(f.presets, 1); ++row) {
            MultiProgramUI* effect = choose(f.modeName, row);
            ASSERT_NE(effect, nullptr);
            for (PanelSlider* slider : lookSliders(*effect)) {
                SCOPED_TRACE(std::string(f.modeName) + " preset " + std::to_string(row + 1) + ", " + slider->name());
                const double start = slider->value();
                lift(*slider, slider->minimumValue());
                const std::vector<float> low = drawCurrentEffect(*r);
                lift(*slider, slider->maximumValue());
                const std::vector<float> high = drawCurrentEffect(*r);
                lift(*slider, start);
                EXPECT_EQ(fault(low, f.givenFormula), "");
                EXPECT_EQ(fault(high, f.givenFormula), "");
                EXPECT_GT(meanColourDifference(low, high), 0.004) << "the slider changes too little";
            }
        }
    }
}

// Turned by the slider's whole angle either way, the picture is zoomed just enough that no corner shows: of its red
// frame, two pixels wide, only slivers remain where the corners of the view touch the turned picture's edges. A
// picture turned without the zoom would show the frame smeared over whole corners.
TEST_F(EffectsAndStylesLooksTest, StraightTurnsWithoutShowingACorner) {
    ImagePtr framed = makeImage(W, H, [](int x, int y) {
        const bool frame = x < 2 || y < 2 || x >= W - 2 || y >= H - 2;
        return frame ? Rgba{255, 0, 0, 255} : Rgba{uint8_t(60 + x), uint8_t(60 + y), 200, 255};
    });
    r->openImage(framed, true);
    MultiProgramUI* straight = choose("STRAIGHT", 0);
    ASSERT_NE(straight, nullptr);
    EXPECT_TRUE(imagesNear(*framed, *preOpacity(), 1)) << "level until the slider moves";
    for (const double end : {-1.0, 1.0}) {
        SCOPED_TRACE(end);
        lift(*straight->radiusSlider(), end);
        const std::vector<float> turned = drawCurrentEffect(*r);
        EXPECT_EQ(fault(turned, false), "");
        int framed = 0;
        for (size_t i = 0; i < turned.size(); i += 4)
            framed += turned[i] > turned[i + 1] + 0.15f && turned[i + 2] < 0.7f;
        EXPECT_LT(framed, W * H / 100) << "a corner of the turned picture shows";
        EXPECT_GT(framed, 0) << "zoomed further than the turn needs";
        // The middle stays where it was.
        const size_t middle = (static_cast<size_t>(H / 2) * W + W / 2) * 4;
        EXPECT_NEAR(turned[middle + 2], 200 / 255.0, 0.01);
    }
}

}  // namespace
}  // namespace vl::test
