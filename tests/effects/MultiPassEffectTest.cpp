// The multi-pass effects as classes: their flags and pass counts (with the device tests made anew at every
// ask), the program each pass loads for each preset, BLUR's pass value and Direction slider, and the own
// slider popovers of BLUR and ENGRAVE with the uniforms they feed.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/Blur.h"
#include "effects/EffectCatalogue.h"
#include "effects/Engrave.h"
#include "effects/LuPaint.h"
#include "engine/ShaderCache.h"
#include "platform/base/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

using Passes = std::vector<std::string>;  // the program of each pass, pass 1 first; "" for none

struct Member {
    const char* modeName;
    int modesAmount;
    int featuresAmount;
    float passes;
    const char* startProgram;      // what the constructor loads; "" for none
    std::vector<Passes> presets;   // one row per preset of its list (one row for an effect without presets)
    const char* keptAfterRender;   // the program held after a render's last pass; "" for none
};

const Passes kPencil = {"edges33", "hatch0", ""}, kInk = {"edges33", "hatch1", ""};

// This machine answers the phone idiom and is no "iPhone 4S".
const std::vector<Member> kMembers = {
    {"PAINTERLY", 0, 0, 1, "", {{"paint0"}}, "paint0"},
    {"SIMPLIFY", 0, 1, 5, "malik", {{"malik", "malik", "malik", "malik", "malik"}}, "malik"},
    {"FLATED", 3, 1, 3, "", {{"cart", "aa", ""}, {"flat2", "aa", ""}, {"psyko", "aa", ""}, {"lighter", "aa", ""}}, ""},
    {"HATCHES", 8, 1, 3, "", {kPencil, kPencil, kInk, kInk, kInk, kInk, kInk, kInk}, ""},
    {"ENGRAVE", 3, 0, 3, "", {{"sinusa", "bh", "bv"}, {"circla", "bh", "bv"}, {"linne", "bh", "bv"}}, "bv"},
    {"ESCHER", 2, 1, 3, "", {{"escher32", "aa", ""}, {"xdroste", "aa", ""}}, ""},
    {"DENOISE", 0, 0, 2, "", {{"denoise3", "aa"}}, "aa"},
};

// The names a program of this family may be: its texts, and the bundle's "aa".
const std::vector<std::string> kPrograms = {"paint0", "paint2", "edges3", "malik",  "cart",   "flat2",   "psyko",
                                            "lighter", "edges33", "hatch0", "hatch1", "sinusa", "circla", "linne",
                                            "bh",     "bv",     "escher32", "xdroste", "blurg", "zoom",   "disks",
                                            "bmove",  "cross",  "denoise3", "aa"};

std::string sourceOf(const std::string& program) {
    return program == "aa" ? test::bundleText("aa", "fsh") : MultiProgram::builtInText(program);
}

// Which program the effect holds now, by its fragment shader; "" when it holds none.
std::string programOf(const MultiProgram& effect) {
    if (effect.programId() == 0) return "";
    for (const std::string& name : kPrograms)
        if (ShaderCache::find(GL_FRAGMENT_SHADER, sourceOf(name)) == effect.fragmentShaderId()) return name;
    return "(unknown)";
}

// The programs of one render's passes, as the renderer asks for them.
Passes renderedPasses(MultiProgramUI& effect) {
    Passes seen;
    const int n = static_cast<int>(effect.getTotalPasses());
    for (int pass = 1; pass <= n; ++pass) {
        effect.setCurrentPass(pass);
        EXPECT_EQ(effect.currentPass(), pass);
        seen.push_back(programOf(effect));
    }
    return seen;
}

float uniformValue(MultiProgram& program, const char* name) {
    program.useProgram();
    program.putValues();
    float v = -1;
    const int location = program.getUniformHandler(name);
    if (location >= 0) glGetUniformfv(program.programId(), location, &v);
    return v;
}

std::vector<PanelSlider*> popoverSliders(MultiProgramUI& effect) {
    std::vector<PanelSlider*> out;
    for (auto& v : effect.sliderContent()->view()->subviews())
        if (auto* slider = dynamic_cast<PanelSlider*>(v.get())) out.push_back(slider);
    return out;
}

class ShownPopover : public EffectPopover {
public:
    bool isPopoverVisible() const override { return false; }
    void presentPopoverFromRect(const Rect&, View*, bool) override {}
    void dismissPopoverAnimated(bool) override {}
};

// A config folder of its own, so that the "machine" setting can name a model.
class MultiPassEffectTest : public test::GLTest {
protected:
    void SetUp() override {
        test::GLTest::SetUp();
        config_ = std::filesystem::temp_directory_path() / ("vl-multipass-" + std::to_string(::getpid()));
        std::filesystem::create_directories(config_ / "vistelune");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfig_ = old ? old : "";
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        Settings::reload();
        bar = std::make_shared<View>(Rect{0, 0, 320, 70});
        MultiProgramUI::setPopoverMaker([this](std::shared_ptr<ViewController>, Size size, std::vector<View*>) {
            popoverSizes.push_back(size);
            return std::make_unique<ShownPopover>();
        });
    }
    void TearDown() override {
        MultiProgramUI::setPopoverMaker({});
        if (oldConfig_.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        Settings::reload();
        std::filesystem::remove_all(config_);
        test::GLTest::TearDown();
    }
    void setMachine(const std::string& machine) {
        std::ofstream(config_ / "vistelune" / "settings.json") << "{\"machine\": \"" << machine << "\"}";
        Settings::reload();
    }

    ViewPtr bar;
    std::vector<Size> popoverSizes;

private:
    std::filesystem::path config_;
    std::string oldConfig_;
};

TEST_F(MultiPassEffectTest, EachEffectLoadsThePassProgramsOfItsPresetAtEveryPass) {
    installEffectDispatch();
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        std::unique_ptr<MultiProgramUI> effect = EffectCatalogue::make(m.modeName);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->presetsFlag(), m.modesAmount);
        EXPECT_EQ(effect->featuresFlag(), m.featuresAmount);
        EXPECT_EQ(effect->getTotalPasses(), m.passes);
        EXPECT_EQ(programOf(*effect), m.startProgram);
        effect->bindUniforms(bar.get());
        EXPECT_EQ(effect->presetButton() != nullptr, m.modesAmount > 0);
        EXPECT_EQ(effect->featureButton() != nullptr, m.featuresAmount > 0 || std::string(m.modeName) == "ENGRAVE");

        for (size_t row = 0; row < m.presets.size(); ++row) {
            SCOPED_TRACE("preset row " + std::to_string(row));
            effect->modePicked(std::to_string(row));
            EXPECT_EQ(renderedPasses(*effect), m.presets[row]);
            EXPECT_EQ(programOf(*effect), m.keptAfterRender);
        }
    }
}

TEST_F(MultiPassEffectTest, SimplifyRunsSevenPassesOnTheIPhone4SAskingTheModelEachTime) {
    auto effect = EffectCatalogue::make("SIMPLIFY");
    ASSERT_NE(effect, nullptr);
    setMachine("iPhone4,1");
    EXPECT_EQ(renderedPasses(*effect), Passes(7, "malik"));
    setMachine("iPhone3,1");
    EXPECT_EQ(effect->getTotalPasses(), 5.0f);
}

TEST_F(MultiPassEffectTest, PainterlyOnATabletWithACameraHasTwoPresetsOfThreePasses) {
    bool tabletWithCamera = true;
    LuPaint effect([&tabletWithCamera] { return tabletWithCamera; });
    effect.setPresetName("paint");
    EXPECT_EQ(effect.presetsFlag(), 2);
    effect.bindUniforms(bar.get());
    ASSERT_NE(effect.presetButton(), nullptr);
    EXPECT_EQ(effect.presetListName(), "paint");

    EXPECT_EQ(renderedPasses(effect), (Passes{"paint0", "edges3", ""}));
    effect.modePicked("1");
    EXPECT_EQ(renderedPasses(effect), (Passes{"paint2", "aa", ""}));
    // The test is made again at every pass count.
    tabletWithCamera = false;
    EXPECT_EQ(effect.getTotalPasses(), 1.0f);
    EXPECT_FALSE(LuPaint::isTabletWithCamera()) << "this machine is no tablet";
}

TEST_F(MultiPassEffectTest, BlurSwitchesItsProgramPassValueAndDirectionSliderByPreset) {
    auto made = EffectCatalogue::make("BLUR");
    auto* blur = dynamic_cast<Blur*>(made.get());
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->presetsFlag(), 6);
    EXPECT_EQ(blur->featuresFlag(), 1);
    EXPECT_EQ(programOf(*blur), "blurg");
    blur->bindUniforms(bar.get());
    ASSERT_NE(blur->directionSlider(), nullptr);
    EXPECT_FALSE(blur->directionSlider()->isEnabled()) << "disabled at creation";

    struct Preset {
        const char* program;
        bool direction;
        std::vector<float> passe;  // "passe" at each pass
    };
    // Each preset after a render of the one before: the second and third keep the "passe" last stored.
    const Preset kPresets[] = {
        {"blurg", false, {0, 1, 0, 1}}, {"zoom", false, {1}}, {"disks", false, {1}},
        {"bmove", true, {0}},           {"cross", true, {0}},  {"zoom", false, {0}},
    };
    const int order[] = {0, 1, 2, 3, 4, 1};
    for (size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE("preset row " + std::to_string(order[i]));
        blur->modePicked(std::to_string(order[i]));
        const Preset& p = kPresets[i];
        EXPECT_EQ(blur->currentPass(), 1);
        EXPECT_EQ(programOf(*blur), p.program);
        EXPECT_EQ(blur->directionSlider()->isEnabled(), p.direction);
        ASSERT_EQ(blur->getTotalPasses(), static_cast<float>(p.passe.size()));
        for (size_t pass = 1; pass <= p.passe.size(); ++pass) {
            blur->setCurrentPass(static_cast<int>(pass));
            EXPECT_EQ(blur->passValue(), p.passe[pass - 1]) << "pass " << pass;
            EXPECT_EQ(programOf(*blur), p.program) << "the program serves every pass";
        }
    }
    // The Gaussian reads the pass value.
    blur->modePicked("0");
    blur->setCurrentPass(2);
    EXPECT_EQ(uniformValue(*blur, "passe"), 1.0f);
    blur->setCurrentPass(3);
    EXPECT_EQ(uniformValue(*blur, "passe"), 0.0f);
}

TEST_F(MultiPassEffectTest, BlurAndEngraveBuildTheirOwnSliderPopoversAndSendTheirSliders) {
    struct Own {
        const char* modeName;
        const char* preset;  // one whose program reads every slider
        std::vector<std::string> captions;
        std::vector<const char*> uniforms;
        Size size;
        double alpha;
    };
    const Own kOwn[] = {
        {"BLUR", "3", {"Feature", "Direction"}, {"radius", "radius2"}, {200, 90}, 0.7},
        {"ENGRAVE", "0", {"Width", "Opacity", "Direction"}, {"radius", "radius2", "radius3"}, {200, 135}, 1.0},
    };
    for (const Own& own : kOwn) {
        SCOPED_TRACE(own.modeName);
        popoverSizes.clear();
        auto effect = EffectCatalogue::make(own.modeName);
        effect->bindUniforms(bar.get());
        effect->modePicked(own.preset);
        effect->setCurrentPass(1);
        ASSERT_NE(effect->featureButton(), nullptr);
        EXPECT_EQ(effect->featureButton()->frame(), (Rect{245, 3, 34, 34}));
        ASSERT_FALSE(popoverSizes.empty());
        EXPECT_EQ(popoverSizes.back(), own.size);
        View* content = effect->sliderContent()->view();
        EXPECT_EQ(content->alpha(), own.alpha);

        std::vector<PanelSlider*> sliders = popoverSliders(*effect);
        ASSERT_EQ(sliders.size(), own.captions.size());
        const double rows[] = {2, 45, 90};
        for (size_t i = 0; i < sliders.size(); ++i) {
            EXPECT_EQ(sliders[i]->name(), own.captions[i]);
            EXPECT_EQ(sliders[i]->frame(), (Rect{0, rows[i], 200, 10}));
            EXPECT_EQ(uniformValue(*effect, own.uniforms[i]), 1.0f) << own.uniforms[i] << " starts at 1";
        }
        // A lifted slider reaches its uniform at the next pass.
        effect->setSliderValue(sliders.back(), 0.25);
        EXPECT_EQ(uniformValue(*effect, own.uniforms.back()), 0.25f);
    }

    // ENGRAVE: two sliders captioned "Opacity", the strip's (the composite's) and the popover's ("radius2").
    auto engrave = EffectCatalogue::make("ENGRAVE");
    engrave->bindUniforms(bar.get());
    EXPECT_EQ(engrave->strengthSlider()->name(), "Opacity");
    EXPECT_EQ(popoverSliders(*engrave)[1]->name(), "Opacity");
    engrave->strengthSlider()->setValue(0.5);
    engrave->strengthSlider()->sendActionsForControlEvent(ControlEvent::TouchUpInside);
    EXPECT_EQ(engrave->getOpacity(), 0.5f);
    engrave->setCurrentPass(1);
    EXPECT_EQ(uniformValue(*engrave, "radius2"), 1.0f);
}

}  // namespace
}  // namespace vl
