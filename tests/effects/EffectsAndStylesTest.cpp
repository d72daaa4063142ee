// The twelve preset effects of the effects and styles groups as classes: the values each sets, its Feature slider
// or own popover, the program it runs for every row of its preset list, the uniforms it sends, and LIGHT's
// Feature slider changing continuity by preset.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/EffectCatalogue.h"
#include "effects/PresetLists.h"
#include "effects/Waves.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"
#include "support/EffectControls.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

// How an effect offers its Feature control. None has neither button nor popover content; Plain is
// one slider from 0 to 1 starting at 1; Centred is one from -1 to 1 starting at 0; OwnPair is
// content with two sliders of the effect's own.
enum class Feature { None, Plain, Centred, OwnPair };

using Texts = std::vector<const char*>;  // built-in texts joined into one program

struct Member {
    const char* modeName;
    int modesAmount, featuresAmount;
    const char* presetList;
    // The number of files in the preset list, and so the number of choices the program test makes.
    // "nada" has none.
    size_t rows;
    Feature feature;
    std::vector<Texts> programs;           // by preset row; a single entry serves every row
    std::vector<const char*> ownSliders;   // captions of an own popover, with the uniforms below
    std::vector<const char*> ownUniforms;
};

// One single-text program for each of the 14 rows of LINES. The position in this list is the
// preset row, so the order matters.
std::vector<Texts> linesPrograms() {
    std::vector<Texts> out;
    for (const char* name : {"lines0", "lines1", "lines2", "lines3", "lines4", "lines5", "bline2", "bline",
                             "whiteslines", "blacklines", "right", "left", "tria1", "blackcubes"})
        out.push_back({name});
    return out;
}

// An effect that rebuilds its program at each choice needs an entry for every row, even where the
// text repeats: DEFORMS lists "deforms" four times. Shortening that to one entry would tell the
// test that the program is never replaced.
const std::vector<Member> kMembers = {
    {"STRAIGHT", 0, 1, "nada", 0, Feature::Centred, {{"straight"}}, {}, {}},
    {"DEFORMS", 5, 1, "deforms", 5, Feature::Centred,
     {{"xplanets"}, {"deforms"}, {"deforms"}, {"deforms"}, {"deforms"}}, {}, {}},
    {"WAVES", 5, 1, "waves", 4, Feature::OwnPair, {{"waves"}}, {"Feature", "Direction"}, {"radius", "direction"}},
    {"TILES", 3, 1, "tiles", 4, Feature::Plain, {{"xtiles"}, {"xtiles"}, {"xtiles"}, {"xnose"}}, {}, {}},
    {"PIXELS", 4, 1, "px", 4, Feature::Plain, {{"xpixels"}}, {}, {}},
    {"MULTI", 2, 1, "dual", 2, Feature::Plain, {{"xdual"}, {"xmulti"}}, {}, {}},
    {"GRAIN", 2, 1, "noise", 2, Feature::Plain, {{"grain"}}, {}, {}},
    {"LIGHT", 4, 1, "glow", 5, Feature::Plain,
     {{"introwhite", "white"}, {"xboketa"}, {"xrays"}, {"xglow"}, {"xglow2"}}, {}, {}},
    {"SKETCH", 2, 0, "sketch", 2, Feature::None, {{"sketch"}}, {}, {}},
    {"EDGES", 4, 1, "edges", 4, Feature::Plain, {{"xedges"}}, {}, {}},
    {"LINES", 9, 0, "lines", 14, Feature::OwnPair, linesPrograms(), {"Size 1", "Size 2"}, {"radius", "radius2"}},
    {"HALFTONE", 4, 1, "ht", 4, Feature::Plain, {{"halftone"}}, {}, {}},
};

// The fragment shader a program of these texts is built from: the shader cache hands out one shader per text.
GLuint fragmentShaderOf(const Texts& texts) {
    // This program goes when the function returns, and only its shader's id is kept for
    // comparison. That works because an effect using the same texts gets the same shader from the
    // cache.
    MultiProgram program;
    if (texts.size() == 1) {
        program.loadWithBuiltInText(texts[0]);
    } else {
        // Two texts are the most a row may list, and their order is the order they are given in.
        // Only LIGHT's first preset uses this, with "introwhite" before "white".
        program.loadWithBuiltInText({texts[0], texts[1]});
    }
    // Not an ASSERT, because GoogleTest's fatal checks can't be used in a function that returns a
    // value.
    EXPECT_NE(program.programId(), 0u) << texts[0] << " does not build";
    return program.fragmentShaderId();
}

// Reads the value back from the GL program, so a test sees what the shader would get and not what
// a slider or member holds. The program has to be in use first, as glUniform calls write to the
// current one.
float sent(MultiProgramUI& effect, const char* uniform) {
    effect.useProgram();
    effect.putValues();
    return uniformValue(effect.programId(), uniform);
}

class EffectsAndStylesTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        installEffectDispatch();
    }
    // GoogleTest makes a new fixture for each test, so each test has its own bar. Within a test
    // the loop's effects share it one after another, each being destroyed at the end of its turn.
    std::shared_ptr<View> bar = std::make_shared<View>(Rect{0, 300, 320, 100});
};

TEST_F(EffectsAndStylesTest, EachSetsItsValuesAndBuildsItsSliders) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        std::unique_ptr<MultiProgramUI> effect = EffectCatalogue::make(m.modeName);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->presetsFlag(), m.modesAmount);
        EXPECT_EQ(effect->featuresFlag(), m.featuresAmount);
        EXPECT_EQ(effect->presetListName(), m.presetList);
        EXPECT_EQ(PresetLists::filesFor(m.presetList).size(), m.rows);
        // The controls are looked at only after this call, while the flags and the list name above
        // are already set by construction.
        effect->bindUniforms(bar.get());
        EXPECT_EQ(effect->presetButton() != nullptr, m.modesAmount > 0);
        EXPECT_EQ(effect->featureButton() != nullptr, m.feature != Feature::None);

        if (m.feature == Feature::Plain || m.feature == Feature::Centred) {
            PanelSlider* feature = effect->radiusSlider();
            ASSERT_NE(feature, nullptr);
            const bool centred = m.feature == Feature::Centred;
            EXPECT_EQ(feature->minimumValue(), centred ? -1.0 : 0.0);
            EXPECT_EQ(feature->maximumValue(), 1.0);
            EXPECT_EQ(feature->value(), centred ? 0.0 : 1.0);
            EXPECT_FALSE(feature->isContinuous());
            EXPECT_EQ(sent(*effect, "radius"), centred ? 0.0f : 1.0f);
            // One value tries both ranges: -0.4 lies within -1 to 1 and arrives unchanged, but a
            // slider from 0 to 1 holds it at 0.
            lift(*feature, -0.4);
            EXPECT_FLOAT_EQ(sent(*effect, "radius"), centred ? -0.4f : 0.0f) << "clamped to the slider's range";
        } else if (m.feature == Feature::OwnPair) {
            View* content = effect->sliderContent()->view();
            EXPECT_EQ(content->alpha(), 0.7);
            EXPECT_EQ(content->frame().size, (Size{200, 90}));
            std::vector<PanelSlider*> sliders = slidersIn(content);
            ASSERT_EQ(sliders.size(), 2u);
            // Each caption is expected twice in a row, so the content holds two texts for every
            // slider.
            EXPECT_EQ(captionsIn(content), (std::vector<std::string>{m.ownSliders[0], m.ownSliders[0],
                                                                      m.ownSliders[1], m.ownSliders[1]}));
            // The first slider of the pair also serves as the effect's Feature slider, so code
            // that asks for radiusSlider() gets it here too.
            EXPECT_EQ(effect->radiusSlider(), sliders[0]);
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(sliders[i]->frame(), (Rect{0, i ? 45.0 : 2.0, 200, 10}));
                EXPECT_EQ(sliders[i]->minimumValue(), 0.0);
                EXPECT_EQ(sliders[i]->value(), 1.0);
                EXPECT_TRUE(sliders[i]->isContinuous());
                EXPECT_EQ(sent(*effect, m.ownUniforms[i]), 1.0f) << m.ownUniforms[i];
            }
            // Different values for the two sliders show up a swap of their uniforms. Both are
            // exact in binary, so plain equality holds after the change from double to float.
            lift(*sliders[0], 0.25);
            lift(*sliders[1], 0.75);
            EXPECT_EQ(sent(*effect, m.ownUniforms[0]), 0.25f);
            EXPECT_EQ(sent(*effect, m.ownUniforms[1]), 0.75f);
        } else {
            EXPECT_EQ(effect->radiusSlider(), nullptr);
            EXPECT_EQ(effect->sliderContent(), nullptr);
        }
    }
}

TEST_F(EffectsAndStylesTest, EachRowOfThePresetListRunsItsProgram) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        std::unique_ptr<MultiProgramUI> effect = EffectCatalogue::make(m.modeName);
        ASSERT_NE(effect, nullptr);
        effect->bindUniforms(bar.get());
        EXPECT_EQ(effect->fragmentShaderId(), fragmentShaderOf(m.programs[0])) << "the start program is row 0's";
        // More than one listed program means the effect loads one at each choice; with a single
        // entry it keeps its program and tells the presets apart by the "mode" uniform.
        const bool switches = m.programs.size() > 1;
        // STRAIGHT has no rows, so for it only the start program above is checked.
        for (size_t row = 0; row < m.rows; ++row) {
            SCOPED_TRACE(row);
            const GLuint before = effect->programId();
            // A mark on a uniform of the program in use: a program built anew has lost it.
            const char* marked = glGetUniformLocation(before, "radius") >= 0 ? "radius" : "width";
            // glUniform1f writes to the program in use, so without this the mark could land in
            // another one.
            effect->useProgram();
            glUniform1f(glGetUniformLocation(before, marked), 77);
            effect->modePicked(std::to_string(row));
            EXPECT_EQ(effect->currentMode(), static_cast<float>(row));
            EXPECT_EQ(effect->currentPass(), switches ? 1 : 0);
            ASSERT_NE(effect->programId(), 0u);
            EXPECT_EQ(effect->fragmentShaderId(), fragmentShaderOf(m.programs[switches ? row : 0]));
            const float mark = uniformValue(effect->programId(), marked);
            if (switches) {
                // Linking sets a program's uniforms to 0, so a lost mark proves a rebuild. The id
                // alone would not, since GL may give a deleted program's id to the next one.
                EXPECT_EQ(mark, 0.0f) << "rebuilt at every choice, also of the same preset";
            } else {
                EXPECT_EQ(effect->programId(), before);
                EXPECT_EQ(mark, 77.0f) << "one program for every preset";
            }
            if (!switches && m.rows > 1) {
                EXPECT_EQ(sent(*effect, "mode"), static_cast<float>(row)) << "the one program reads the preset";
            }
        }
    }
}

// Continuous after its first, fourth and fifth presets, not after the second and third, nor before any choice.
TEST_F(EffectsAndStylesTest, LightsFeatureSliderIsContinuousAfterTheWhiteGlowAndTheTwoGlowsOnly) {
    std::unique_ptr<MultiProgramUI> light = EffectCatalogue::make("LIGHT");
    light->bindUniforms(bar.get());
    EXPECT_FALSE(light->radiusSlider()->isContinuous());
    // All steps run on one effect, each starting from the state the last one left. Row 1 comes
    // twice to show that the choice sets the flag and doesn't flip it, and row 2 follows a
    // continuous preset to show that it is switched off again.
    const struct {
        int row;
        bool continuous;
    } steps[] = {{0, true}, {1, false}, {1, false}, {3, true}, {2, false}, {4, true}};
    for (const auto& step : steps) {
        light->modePicked(std::to_string(step.row));
        EXPECT_EQ(light->radiusSlider()->isContinuous(), step.continuous) << "after row " << step.row;
    }
}

// The layout nothing uses: the base's Feature popover, and Direction at the strip's far right.
TEST_F(EffectsAndStylesTest, WavesOtherSliderLayoutPutsDirectionInTheStrip) {
    Waves waves;
    auto strip = std::make_shared<View>(Rect{0, 0, 320, 70});
    // Called in place of bindUniforms, which would build the effect's own pair of sliders.
    waves.initializeSlidersu(strip.get());
    ASSERT_NE(waves.featureButton(), nullptr);
    EXPECT_EQ(captionsIn(waves.sliderContent()->view()), (std::vector<std::string>{"Feature", "Feature"}));
    std::vector<PanelSlider*> inStrip = slidersIn(strip.get());
    ASSERT_EQ(inStrip.size(), 1u);
    EXPECT_EQ(inStrip[0]->frame(), (Rect{540, 10, 230, 10}));
    lift(*inStrip[0], 0.3);
    lift(*waves.radiusSlider(), 0.6);
    // 0.3 and 0.6 have no exact binary form and are narrowed from double to float on the way, so
    // the comparison allows for rounding.
    EXPECT_FLOAT_EQ(sent(waves, "direction"), 0.3f);
    EXPECT_FLOAT_EQ(sent(waves, "radius"), 0.6f);
}

}  // namespace
}  // namespace vl::test
