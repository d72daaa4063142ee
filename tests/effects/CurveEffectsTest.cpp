// The seven curve-row colour effects as classes: the values each one sets, the program it holds in every pass
// of every preset, and the row and contrast uniforms that program holds after the pass's putValues, read back
// from GL.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/BandW.h"
#include "effects/Colora.h"
#include "effects/Colorb.h"
#include "effects/Colorc.h"
#include "effects/Duotone.h"
#include "effects/Lomo.h"
#include "effects/PresetLists.h"
#include "effects/Tint.h"
#include "effects/EffectCatalogue.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

using Uniforms = std::map<std::string, float>;

// The GLSL of built-in texts, joined, as the effects load them.
std::string text(const char* name) { return MultiProgram::builtInText(name); }
std::string prologueAndBody(const char* prologue, const char* body) { return text(prologue) + text(body); }

// What one pass of one preset holds: the fragment text of its program (nullopt: no program) and the uniforms
// it reads afterwards.
struct Pass {
    std::optional<std::string> program;
    Uniforms uniforms;
};

struct Member {
    std::string className;
    std::function<std::unique_ptr<MultiProgramUI>()> make;
    int modesAmount;
    std::string presetName;
    size_t presets;  // rows of the list
    float totalPasses;
    std::optional<std::string> startProgram;
    // Every pass of preset `mode`, in a fresh effect whose first pick is that preset.
    std::function<std::vector<Pass>(int mode)> passes;
};

// An effect as its catalogue row makes it (with its preset list).
std::function<std::unique_ptr<MultiProgramUI>()> make(const char* modeName) {
    return [modeName] { return EffectCatalogue::make(modeName); };
}

// Rows from the tables and the rule, written out as the Part gives them.
const std::vector<float> lomoRows = {0.41f, 0.38f, 0.35f, 0.55f, 0.73f};
const std::vector<std::vector<float>> lomoContrasts = {
    {5.0f, 5.0f, 1.0f}, {4.0f, 2.0f, 1.0f}, {1.0f, 2.5f, 4.0f}, {3.0f, 1.5f, 4.0f}, {1.0f, 4.0f, 1.5f}};
const std::vector<float> tintRows = {1.0f, 0.96f, 0.93f, 0.84f, 0.81f, 0.23f, 0.20f, 0.17f};
const std::vector<float> bwRows = {0.0f, 0.0f, 0.0f, 0.0f, 0.35f, 0.17f};
const std::vector<float> duotoneRows = {1.0f, 0.93f, 0.97f, 0.81f, 0.84f};

Uniforms contrasts(const std::vector<float>& rgb) {
    return {{"redContrast", rgb[0]}, {"greenContrast", rgb[1]}, {"blueContrast", rgb[2]}};
}

std::vector<Pass> colorsPass(const char* name, int mode) {
    return {{text(name), {{"curveCoord", static_cast<float>(0.99 - 0.03 * mode)}}}};
}

std::vector<Member> members() {
    return {
        {"Lomo", make("LOMO"), 10, "lomo", 10, 1.0f, text("lomox"),
         [](int mode) {
             // A fresh program: the set this mode does not send reads 0.
             Uniforms u = mode < 5 ? contrasts({0, 0, 0}) : contrasts(lomoContrasts[mode - 5]);
             u["curveCoord"] = mode < 5 ? lomoRows[mode] : 0.0f;
             u["mode"] = float(mode);
             return std::vector<Pass>{{text("lomox"), u}};
         }},
        {"Tint", make("TINT"), 10, "tint", 17, 1.0f, text("xtintad"),
         [](int mode) {
             if (mode < 8) return std::vector<Pass>{{text("xtintad"), {{"curveCoord", tintRows[mode]}}}};
             return std::vector<Pass>{{prologueAndBody("introtinta", "tintu"), {{"mode", float(mode)}}}};
         }},
        {"BandW", make("B&W"), 5, "bandw", 6, 3.0f, std::nullopt,
         [](int mode) {
             return std::vector<Pass>{{text("fakebw"), {{"mode", float(mode)}}},
                                      {text("bw"), {{"curveCoord", bwRows[mode]}}},
                                      {std::nullopt, {}}};
         }},
        {"Duotone", make("DUOTONE"), 1, "duotone", 5, 3.0f, std::nullopt,
         [](int mode) {
             return std::vector<Pass>{{text("fakeduo"), {}},
                                      {text("duotone"), {{"curveCoord", duotoneRows[mode]}}},
                                      {std::nullopt, {}}};
         }},
        {"Colora", make("COLORS"), 30, "colora", 30, 1.0f, text("colora"),
         [](int mode) { return colorsPass("colora", mode); }},
        {"Colorb", make("COLORS II"), 15, "colorb", 30, 1.0f, text("colorb"),
         [](int mode) { return colorsPass("colorb", mode); }},
        {"Colorc", make("COLORS III"), 15, "colorc", 30, 1.0f, text("colorc"),
         [](int mode) { return colorsPass("colorc", mode); }},
    };
}

std::optional<std::string> fragmentText(const MultiProgram& program) {
    if (program.programId() == 0) return std::nullopt;
    GLint length = 0;
    glGetShaderiv(program.fragmentShaderId(), GL_SHADER_SOURCE_LENGTH, &length);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderSource(program.fragmentShaderId(), length, nullptr, text.data());
    text.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return text;
}

// The value the program in use holds for a uniform; nullopt when it has none of that name.
std::optional<float> uniformValue(const MultiProgram& program, const std::string& name) {
    const GLint location = glGetUniformLocation(program.programId(), name.c_str());
    if (location < 0) return std::nullopt;
    GLfloat value = -99;
    glGetUniformfv(program.programId(), location, &value);
    return value;
}

// One pass as the renderer runs it: the pass number, then the program and its values when it holds one.
void runPass(MultiProgramUI& effect, int pass) {
    effect.setCurrentPass(pass);
    if (effect.programId() == 0) return;
    effect.useProgram();
    effect.putValues();
}

class CurveEffectsTest : public test::GLTest {};

TEST_F(CurveEffectsTest, ValuesProgramsAndRowsOfEveryPresetInEveryPass) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.className);
        auto effect = m.make();
        EXPECT_EQ(effect->presetsFlag(), m.modesAmount);
        EXPECT_EQ(effect->featuresFlag(), 0);
        EXPECT_EQ(effect->presetListName(), m.presetName);
        EXPECT_EQ(PresetLists::filesFor(m.presetName).size(), m.presets);
        EXPECT_EQ(effect->getTotalPasses(), m.totalPasses);
        EXPECT_EQ(fragmentText(*effect), m.startProgram);

        for (int mode = 0; mode < static_cast<int>(m.presets); ++mode) {
            SCOPED_TRACE("preset row " + std::to_string(mode));
            effect = m.make();  // no renderer: a pick stores the row (and switches the program) only
            effect->modePicked(std::to_string(mode));
            const std::vector<Pass> expected = m.passes(mode);
            ASSERT_EQ(expected.size(), static_cast<size_t>(m.totalPasses));
            for (size_t k = 0; k < expected.size(); ++k) {
                SCOPED_TRACE("pass " + std::to_string(k + 1));
                runPass(*effect, static_cast<int>(k + 1));
                EXPECT_EQ(effect->currentPass(), static_cast<int>(k + 1));
                ASSERT_EQ(fragmentText(*effect), expected[k].program);
                for (const auto& [name, value] : expected[k].uniforms)
                    EXPECT_EQ(uniformValue(*effect, name), std::optional<float>(value)) << name;
            }
        }
    }
}

TEST_F(CurveEffectsTest, PassEffectsHoldNoProgramBetweenRendersAndTheColorsTextIsRelinkedNotRecompiled) {
    for (auto maker : {make("B&W"), make("DUOTONE")}) {
        auto effect = maker();
        runPass(*effect, 1);
        runPass(*effect, 2);
        runPass(*effect, 3);
        EXPECT_EQ(effect->programId(), 0u) << "after a render nothing is left until the next pass 1";
    }
    Colora colors;
    runPass(colors, 1);
    const GLuint shader = colors.fragmentShaderId();
    glUniform1f(glGetUniformLocation(colors.programId(), "curveCoord"), 0.5f);
    runPass(colors, 1);
    EXPECT_EQ(colors.fragmentShaderId(), shader) << "the text is compiled once";
    colors.useProgram();
    EXPECT_EQ(uniformValue(colors, "curveCoord"), 0.99f) << "a freshly linked program holds only what the pass sent";
}

TEST_F(CurveEffectsTest, LomoKeepsTheSetAPresetDoesNotSend) {
    Lomo lomo;
    runPass(lomo, 1);  // the first render after creation is mode 0
    EXPECT_EQ(uniformValue(lomo, "curveCoord"), 0.41f);
    EXPECT_EQ(uniformValue(lomo, "redContrast"), 0.0f);

    lomo.modePicked("2");
    runPass(lomo, 1);
    lomo.modePicked("6");
    runPass(lomo, 1);
    EXPECT_EQ(uniformValue(lomo, "curveCoord"), 0.35f);
    EXPECT_EQ(uniformValue(lomo, "redContrast"), 4.0f);
    EXPECT_EQ(uniformValue(lomo, "greenContrast"), 2.0f);
    EXPECT_EQ(uniformValue(lomo, "blueContrast"), 1.0f);

    lomo.modePicked("4");
    runPass(lomo, 1);
    EXPECT_EQ(uniformValue(lomo, "curveCoord"), 0.73f);
    EXPECT_EQ(uniformValue(lomo, "redContrast"), 4.0f) << "the last triple stays";
}

TEST_F(CurveEffectsTest, TintRebuildsItsProgramAtEveryChoiceAndThePrologueProgramReadsNoRow) {
    Tint tint;
    tint.modePicked("8");
    EXPECT_EQ(fragmentText(tint), prologueAndBody("introtinta", "tintu"));
    EXPECT_EQ(tint.currentPass(), 1);
    runPass(tint, 1);
    EXPECT_EQ(uniformValue(tint, "curveCoord"), std::nullopt);
    EXPECT_EQ(uniformValue(tint, "radius").value_or(0.0f), 0.0f);

    tint.modePicked("7");
    EXPECT_EQ(fragmentText(tint), text("xtintad"));
    runPass(tint, 1);
    EXPECT_EQ(uniformValue(tint, "curveCoord"), 0.17f);
    // The same text again gives a new program: what the old one held is gone.
    tint.modePicked("7");
    tint.useProgram();
    EXPECT_EQ(uniformValue(tint, "curveCoord"), 0.0f);
}

TEST_F(CurveEffectsTest, RowsAtTheEndsOfTheTablesAndBeyondThem) {
    // Beyond the ends: the chooser never sends such a row; a text from elsewhere reads the nearest entry.
    const struct {
        std::function<std::unique_ptr<MultiProgramUI>()> make;
        const char* text;
        const char* uniform;
        float expected;
    } cases[] = {
        {make("COLORS"), "0", "curveCoord", 0.99f},
        {make("COLORS II"), "29", "curveCoord", 0.12f},
        {make("COLORS III"), "29", "curveCoord", 0.12f},
        {make("B&W"), "5", "curveCoord", 0.17f},
        {make("B&W"), "99", "curveCoord", 0.17f},
        {make("B&W"), "99999999999", "curveCoord", 0.17f},
        {make("B&W"), "-3", "curveCoord", 0.0f},
        {make("DUOTONE"), "5", "curveCoord", 0.84f},
        {make("LOMO"), "12", "blueContrast", 1.5f},
        {make("LOMO"), "-1", "curveCoord", 0.41f},
        {make("TINT"), "-2", "curveCoord", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto effect = c.make();
        effect->modePicked(c.text);
        const int passes = static_cast<int>(effect->getTotalPasses());
        for (int k = 1; k <= passes; ++k) {
            runPass(*effect, k);
            if (k == 2 || passes == 1) {
                EXPECT_EQ(uniformValue(*effect, c.uniform), c.expected);
            }
        }
    }
}

}  // namespace
}  // namespace vl
