// The colour and adjust preset effects as classes: the values each constructor sets, the program each preset
// runs (rebuilt at every choice in the switching classes, kept in the others), the pass number a choice
// leaves, the controls they build and the uniforms they send.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectCatalogue.h"
#include "effects/MultiProgramUI.h"
#include "effects/PresetLists.h"
#include "engine/MultiProgram.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/View.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

// Where a preset's fragment shader comes from: a bundle file, an enciphered text, or a plain prologue joined
// directly before an enciphered body.
struct Source {
    const char* file = nullptr;
    const char* text = nullptr;
    const char* prologue = nullptr;
};
Source file(const char* name) { return {name, nullptr, nullptr}; }
Source enciphered(const char* name) { return {nullptr, name, nullptr}; }
Source joined(const char* prologue, const char* body) { return {nullptr, body, prologue}; }

struct Member {
    const char* modeName;
    int modesAmount;
    int featuresAmount;
    const char* presetName;
    size_t rows;                             // of the preset list
    std::function<Source(int mode)> source;  // the program of each row
    bool switches;                           // rebuilds its program at every choice
    bool keepsPass;                          // a choice leaves actualPass as it was
};

const std::vector<Member> kMembers = {
    {"ENHANCE", 5, 0, "enhance", 5, [](int) { return enciphered("enhance"); }, false, true},
    {"PASTEL", 20, 0, "pastel", 20,
     [](int m) { return m <= 4 ? enciphered("pastel") : joined("intropastel", "pastel2"); }, true, true},
    {"BLEACH", 0, 0, "nada", 0, [](int) { return enciphered("bleach"); }, false, true},
    {"RECOLOR", 5, 0, "rec", 5, [](int) { return enciphered("mrecolor"); }, false, true},
    {"SEPIA", 1, 0, "sepish", 18, [](int) { return file("sepish"); }, false, true},
    {"HIGH", 4, 1, "high", 4,
     [](int m) {
         static const char* const bodies[] = {"hdr0", "hdr1", "hdr2", "hdr3"};
         return joined("intro", bodies[m]);
     },
     true, false},
    // Five presets although modesAmount is 4: the fifth runs sharpen like the second to fourth.
    {"SHARPEN", 4, 1, "sharpen", 5, [](int m) { return enciphered(m == 0 ? "maska" : "sharpen"); },
     true, false},
    {"AUTO", 4, 0, "auto", 3,
     [](int m) {
         static const char* const programs[] = {"xfake", "autot", "ljus"};
         return enciphered(programs[m]);
     },
     true, false},
    {"TEST", 1, 0, "sepish", 18, [](int) { return file("test"); }, false, true},
};

// The fragment shader a source compiles to. Compiled shaders are shared by their text, so an effect that runs
// this source holds this very shader.
uint32_t fragmentShaderOf(const Source& source) {
    MultiProgram probe;
    if (source.file) {
        probe.loadWithShaderName(source.file);
    } else {
        std::string text = MultiProgram::builtInText(source.text);
        if (source.prologue) text = MultiProgram::builtInText(source.prologue) + text;
        probe.loadWithShaderString(text);
    }
    EXPECT_NE(probe.programId(), 0u) << (source.file ? source.file : source.text) << " does not build";
    return probe.fragmentShaderId();
}

float uniformValue(const MultiProgram& program, const char* name) {
    float value = -100.0f;
    const GLint location = glGetUniformLocation(program.programId(), name);
    EXPECT_GE(location, 0) << name;
    if (location >= 0) glGetUniformfv(program.programId(), location, &value);
    return value;
}

class PresetEffectsTest : public test::GLTest {
protected:
    std::shared_ptr<View> bar = std::make_shared<View>(Rect{0, 0, 320, 70});
};

TEST_F(PresetEffectsTest, EachClassSetsItsValuesAndRunsThePartsProgramForEveryPreset) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        auto effect = EffectCatalogue::make(m.modeName);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->programId(), 0u) << "the start program did not build";
        EXPECT_EQ(effect->presetsFlag(), m.modesAmount);
        EXPECT_EQ(effect->featuresFlag(), m.featuresAmount);
        EXPECT_EQ(effect->presetListName(), m.presetName);
        EXPECT_EQ(PresetLists::filesFor(m.presetName).size(), m.rows);
        EXPECT_EQ(effect->fragmentShaderId(), fragmentShaderOf(m.source(0))) << "the start program is mode 0's";
        EXPECT_EQ(effect->currentMode(), 0.0f);

        effect->bindUniforms(bar.get());
        EXPECT_EQ(effect->presetButton() != nullptr, m.modesAmount > 0);
        EXPECT_EQ(effect->featureButton() != nullptr, m.featuresAmount > 0);
        if (PanelSlider* feature = effect->radiusSlider()) {
            EXPECT_FALSE(feature->isContinuous());
            EXPECT_EQ(feature->value(), 1.0);
            effect->setSliderValue(feature, 0.25);
        }

        std::vector<uint32_t> expected;
        for (int r = 0; r < static_cast<int>(m.rows); ++r) expected.push_back(fragmentShaderOf(m.source(r)));

        // Every row of the list, then the last one again.
        std::vector<int> choices;
        for (int r = 0; r < static_cast<int>(m.rows); ++r) choices.push_back(r);
        if (m.rows) choices.push_back(static_cast<int>(m.rows) - 1);
        for (int r : choices) {
            SCOPED_TRACE("preset row " + std::to_string(r));
            const uint32_t before = effect->programId();
            effect->setCurrentPass(7);
            if (PanelSlider* feature = effect->radiusSlider()) feature->setContinuous(true);
            effect->modePicked(std::to_string(r));

            EXPECT_EQ(effect->currentMode(), static_cast<float>(r));
            ASSERT_NE(effect->programId(), 0u);
            EXPECT_EQ(effect->fragmentShaderId(), expected[r]);
            EXPECT_EQ(effect->programId() != before, m.switches) << "rebuilt or kept";
            EXPECT_EQ(effect->currentPass(), m.keepsPass ? 7 : 1);
            if (std::string(m.modeName) == "HIGH") {
                EXPECT_FALSE(effect->radiusSlider()->isContinuous());
            }

            // A program that several presets share tells them apart by "mode".
            effect->useProgram();
            effect->putValues();
            if (std::count(expected.begin(), expected.end(), expected[r]) > 1) {
                EXPECT_EQ(uniformValue(*effect, "mode"), static_cast<float>(r));
            }
            if (m.featuresAmount > 0) {
                EXPECT_EQ(uniformValue(*effect, "radius"), 0.25f);
            }
        }
    }
}

TEST_F(PresetEffectsTest, ModesBeyondTheTablesRunTheNearestTablesProgram) {
    // The chooser sends rows of its list only; a text from elsewhere still leaves a working program.
    auto autoEffect = EffectCatalogue::make("AUTO");
    autoEffect->modePicked("3");
    EXPECT_EQ(autoEffect->fragmentShaderId(), fragmentShaderOf(enciphered("ljus")));
    autoEffect->modePicked("-2");
    EXPECT_EQ(autoEffect->fragmentShaderId(), fragmentShaderOf(enciphered("xfake")));
    auto hdr = EffectCatalogue::make("HIGH");
    hdr->modePicked("9");
    EXPECT_EQ(hdr->fragmentShaderId(), fragmentShaderOf(joined("intro", "hdr3")));
    auto pastel = EffectCatalogue::make("PASTEL");
    pastel->modePicked("not a number");
    EXPECT_EQ(pastel->currentMode(), 0.0f);
    EXPECT_EQ(pastel->fragmentShaderId(), fragmentShaderOf(enciphered("pastel")));
}

}  // namespace
}  // namespace vl
