// The effect base's controls: the strip's layout, the captioned panel slider and its touch area, the two
// popovers' toggling and tear-down, the preset choice and the base uniforms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/MultiProgramUI.h"
#include "platform/UiTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

// An effect with chosen flags, counting slider releases instead of rendering.
class FlagEffect : public MultiProgramUI {
public:
    // The counts must be set before bindUniforms, which reads them to decide what to build: (0, 0)
    // gives the opacity slider alone, (2, 0) adds the preset button and (2, 1) the Feature button
    // as well.
    FlagEffect(int modes, int features) {
        modesAmount = modes;
        featuresAmount = features;
        presetName = "flip";
    }
    // Recording the sender in place of the base's action lets the tests count releases without a
    // renderer.
    void sliderAction(Control* sender) override { released.push_back(sender); }
    std::vector<Control*> released;
};

// Records what the effect asks of its popover.
struct PopoverLog {
    // One present or dismiss, in the order made. A dismissal has no place on screen, so its anchor
    // stays empty and its view null.
    struct Call {
        std::string what;
        Rect anchor;
        View* in = nullptr;
        bool animated = false;
    };
    std::vector<Call> calls;
    std::vector<View*> passthrough;
    Size size;
};

// Shows nothing, but keeps the visible state truthful, since the effect's buttons toggle between
// presenting and dismissing. The log belongs to the fixture, so the calls can still be read once
// the effect has destroyed its popover.
class RecordingPopover : public EffectPopover {
public:
    explicit RecordingPopover(PopoverLog* log) : log_(log) {}
    bool isPopoverVisible() const override { return visible_; }
    void presentPopoverFromRect(const Rect& anchor, View* in, bool animated) override {
        visible_ = true;
        log_->calls.push_back({"present", anchor, in, animated});
    }
    void dismissPopoverAnimated(bool animated) override {
        // Hidden at once even when animated, so a test never has to wait before asking again.
        visible_ = false;
        log_->calls.push_back({"dismiss", {}, nullptr, animated});
    }

private:
    PopoverLog* log_;
    bool visible_ = false;
};

class EffectBaseControlsTest : public test::GLTest {
protected:
    void SetUp() override {
        test::GLTest::SetUp();
        test::freshClock();
        // main view > GL view > slides bar, as the main screen lays them out.
        mainView = std::make_shared<View>(Rect{0, 0, 320, 480});
        glView = std::make_shared<View>(Rect{0, 42, 320, 416});
        bar = std::make_shared<View>(Rect{0, 300, 320, 100});
        window.addSubview(mainView);
        mainView->addSubview(glView);
        glView->addSubview(bar);
        // The maker is shared by all effects rather than set on one, so it must be in place before
        // bindUniforms builds the popovers. It captures the fixture, which is why TearDown
        // replaces it.
        MultiProgramUI::setPopoverMaker([this](std::shared_ptr<ViewController>, Size size, std::vector<View*> pass) {
            // Each log has its own allocation, so the plain pointer given to a popover stays valid
            // when the vector grows and moves its elements.
            logs.push_back(std::make_unique<PopoverLog>());
            logs.back()->passthrough = pass;
            logs.back()->size = size;
            return std::make_unique<RecordingPopover>(logs.back().get());
        });
    }
    void TearDown() override {
        // Drops the lambda that points at this fixture before the fixture is destroyed. Effects
        // local to a test body are gone by now, so they were torn down with the GL context still
        // up.
        MultiProgramUI::setPopoverMaker({});
        test::GLTest::TearDown();
    }

    Window window;
    test::Fingers fingers{window};
    ViewPtr mainView, glView, bar;
    // One entry per popover in the order they were made: with both built, logs[0] is the preset
    // popover and logs[1] the slider popover.
    std::vector<std::unique_ptr<PopoverLog>> logs;
};

// Looks at direct subviews only and keeps their order, back to front, so a shadow added first
// comes out first.
std::vector<const Label*> labelsIn(const View& v) {
    std::vector<const Label*> out;
    for (auto& s : v.subviews())
        if (auto* l = dynamic_cast<const Label*>(s.get())) out.push_back(l);
    return out;
}

TEST_F(EffectBaseControlsTest, PlainEffectShowsOnlyTheCaptionedOpacitySlider) {
    FlagEffect effect(0, 0);
    effect.bindUniforms(bar.get());

    // Everything the effect adds sits in one strip, so removing that view clears the bar.
    ASSERT_EQ(bar->subviews().size(), 1u);
    View* strip = effect.controlStrip();
    EXPECT_EQ(strip, bar->subviews()[0].get());
    // As wide as the bar but 70 of its 100 points high.
    EXPECT_EQ(strip->frame(), (Rect{0, 0, 320, 70}));
    EXPECT_EQ(strip->backgroundColor().a, 0.0);

    // Shadow caption first (1 right, 1 lower), then the white one, then the slider on top.
    ASSERT_EQ(strip->subviews().size(), 3u);
    auto labels = labelsIn(*strip);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->frame(), (Rect{4, 5, 200, 60}));
    EXPECT_EQ(labels[1]->frame(), (Rect{3, 4, 200, 60}));
    EXPECT_EQ(labels[0]->textColor().r, 0.0);
    EXPECT_EQ(labels[1]->textColor().r, 1.0);
    for (const Label* l : labels) {
        EXPECT_EQ(l->text(), "Opacity");
        EXPECT_EQ(l->fontName(), "NeutraText-Demi");
        EXPECT_EQ(l->fontSize(), 14.0);
        EXPECT_EQ(l->textAlignment(), TextAlignment::Center);
    }
    PanelSlider* opacity = effect.strengthSlider();
    EXPECT_EQ(strip->subviews()[2].get(), opacity);
    EXPECT_EQ(opacity->frame(), (Rect{3, 3, 200, 10}));
    EXPECT_EQ(opacity->value(), 1.0);
    // Not continuous: the value is reported when the finger lifts, so a drag does not ask for a
    // render at each step.
    EXPECT_FALSE(opacity->isContinuous());
    EXPECT_EQ(effect.getOpacity(), 1.0f);
    EXPECT_EQ(effect.featureButton(), nullptr);
    EXPECT_EQ(effect.presetButton(), nullptr);
    EXPECT_EQ(effect.featurePopover(), nullptr);
    EXPECT_EQ(effect.presetPopover(), nullptr);
    // The maker adds a log each time it runs, so an empty list proves that no popover was even
    // created.
    EXPECT_TRUE(logs.empty());
}

TEST_F(EffectBaseControlsTest, FeatureAndPresetButtonsWithTheirPopovers) {
    FlagEffect effect(2, 1);
    effect.bindUniforms(bar.get());

    ASSERT_NE(effect.presetButton(), nullptr);
    ASSERT_NE(effect.featureButton(), nullptr);
    // Laid out from the right edge of the 320-wide strip: this button ends at 284 + 34 = 318, and
    // the Feature button at 245 + 34 = 279, 5 points before it.
    EXPECT_EQ(effect.presetButton()->frame(), (Rect{284, 3, 34, 34}));
    EXPECT_EQ(effect.featureButton()->frame(), (Rect{245, 3, 34, 34}));
    EXPECT_NE(effect.featureButton()->imageForState(ControlStateNormal), nullptr);

    // The Feature slider lives in the slider popover's content, at 0.7 alpha.
    ASSERT_NE(effect.radiusSlider(), nullptr);
    // The slider is built into the popover's content up front, so it exists and holds a value
    // before the popover is first shown.
    View* content = effect.sliderContent()->view();
    EXPECT_EQ(effect.radiusSlider()->superview(), content);
    EXPECT_EQ(effect.radiusSlider()->frame(), (Rect{0, 2, 200, 10}));
    EXPECT_FALSE(effect.radiusSlider()->isContinuous());
    EXPECT_EQ(content->alpha(), 0.7);

    // Preset popover first (130 x 200), then the slider popover (200 x 40); both let the main view's
    // touches through.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0]->size, (Size{130, 200}));
    EXPECT_EQ(logs[1]->size, (Size{200, 40}));
    // Touches on the main view are let through, so the picture and the strip's buttons still
    // respond while a popover is open.
    for (auto& l : logs) EXPECT_EQ(l->passthrough, std::vector<View*>{mainView.get()});
}

TEST_F(EffectBaseControlsTest, FeatureButtonShowsAnimatedAndHidesAtOnce) {
    FlagEffect effect(2, 1);
    effect.bindUniforms(bar.get());
    Button* button = effect.featureButton();
    // Index 1, because the preset popover is made first.
    PopoverLog& log = *logs[1];

    // Pressed through the window: a touch down is enough.
    Point onButton = button->convertPointToView({17, 17}, nullptr);
    fingers.down(onButton);
    // Checked before the lift, to show that the touch down alone opens the popover.
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].what, "present");
    EXPECT_TRUE(log.calls[0].animated);
    EXPECT_EQ(log.calls[0].anchor, (Rect{200, 0, 130, 10}));
    // The anchor is therefore measured in the strip's coordinates, not the button's or the
    // window's.
    EXPECT_EQ(log.calls[0].in, effect.controlStrip());
    fingers.up(onButton);
    EXPECT_TRUE(button->isSelected());

    fingers.tap(onButton);
    // One more call for a whole tap: the touch down toggles and the lift adds nothing, or the
    // popover would reopen at once.
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[1].what, "dismiss");
    EXPECT_FALSE(log.calls[1].animated);
    EXPECT_FALSE(button->isSelected());

    // The preset button works the same on its own popover.
    effect.texturePopAction(effect.presetButton());
    // Called directly, without a touch; the action gets its button as sender and selects it.
    ASSERT_EQ(logs[0]->calls.size(), 1u);
    EXPECT_EQ(logs[0]->calls[0].anchor, (Rect{340, 0, 130, 200}));
    EXPECT_TRUE(effect.presetButton()->isSelected());
}

TEST_F(EffectBaseControlsTest, PresetChoiceSetsModeAndKeepsThePopoverShown) {
    FlagEffect effect(2, 0);
    effect.bindUniforms(bar.get());
    effect.texturePopAction(effect.presetButton());

    struct Case {
        const char* text;
        float mode;
    };
    // The number is read from the start of the text: leading spaces are skipped, reading stops at
    // the first character that is not a digit ("12x" gives 12), and a text without a number gives
    // 0. The base does not limit the result to the mode count, as 7 and 12 are kept with a count
    // of 2.
    for (Case c : {Case{"7", 7}, Case{"1", 1}, Case{"lomo", 0}, Case{" 3", 3}, Case{"12x", 12}, Case{"", 0}}) {
        effect.modePicked(c.text);
        EXPECT_EQ(effect.currentMode(), c.mode) << '"' << c.text << '"';
    }
    // Choosing a preset leaves the popover open, so several can be tried in a row; the button or
    // the tear-down closes it.
    EXPECT_TRUE(effect.presetPopover()->isPopoverVisible());
    EXPECT_TRUE(effect.presetButton()->isSelected());
}

TEST_F(EffectBaseControlsTest, TearDownClosesBothPopoversAtOnceAndRemovesTheStrip) {
    // Held by pointer so the test can destroy the effect midway and then look at what it left
    // behind.
    auto effect = std::make_unique<FlagEffect>(2, 1);
    effect->bindUniforms(bar.get());
    // Both popovers are opened first, so each log already holds one present and the tear-down has
    // something to close.
    effect->radiusPopAction(effect->featureButton());
    effect->texturePopAction(effect->presetButton());
    effect.reset();

    EXPECT_TRUE(bar->subviews().empty());
    ASSERT_EQ(logs.size(), 2u);  // the Feature popover and the preset popover
    for (auto& l : logs) {
        // Exactly the present and then one dismiss. The assertion also guards the index 1 used
        // below.
        ASSERT_EQ(l->calls.size(), 2u);
        EXPECT_EQ(l->calls[1].what, "dismiss");
        EXPECT_FALSE(l->calls[1].animated);
    }
}

TEST_F(EffectBaseControlsTest, SliderActsOnlyWhenLiftedAndReachesNineAboveButNotEleven) {
    FlagEffect effect(0, 0);
    // The panel starts at y = 100 and the slider at 50 within it, which puts the slider's top edge
    // at 150 in the window.
    auto panel = std::make_shared<View>(Rect{0, 100, 320, 200});
    window.addSubview(panel);
    // A slider can be built into any view, without bindUniforms and its strip.
    PanelSlider* slider = effect.buildSlider({20, 50, 200, 10}, nullptr, "Feature", panel.get());
    const double top = 150;  // the slider's top edge in the window

    // Dragging renders nothing; the lift does, once.
    fingers.down({60, top - 9});
    fingers.move({80, top - 9});
    fingers.move({120, top - 9});
    EXPECT_TRUE(effect.released.empty());
    fingers.up({120, top - 9});
    ASSERT_EQ(effect.released.size(), 1u);
    EXPECT_EQ(effect.released[0], slider);
    // The slider spans x = 20 to 220, so a lift at 120 is (120 - 20) / 200 = 0.5. The wide
    // tolerance leaves room for the size of the thumb.
    EXPECT_NEAR(slider->value(), 0.5, 0.1);

    fingers.tap({60, top - 11});
    // Still the one release from before: 11 points above is outside the touch area, so this tap
    // never reaches the slider.
    EXPECT_EQ(effect.released.size(), 1u);

    // A value set from code fires nothing.
    slider->setValue(0.25);
    EXPECT_EQ(effect.released.size(), 1u);
}

// A program that declares the base uniforms and "radius", so their values can be read back.
const char* kUniformShader = R"(precision highp float;
varying vec2 TextureCoord;
uniform sampler2D heroTexture;
uniform float opacity;
uniform float radius;
uniform float mode;
void main(void) { gl_FragColor = vec4(opacity, radius, mode, 1.0) + 0.0 * texture2D(heroTexture, TextureCoord); }
)";

// Starts from -99, which no test sends: when the name has no location, GL raises an error and
// leaves the variable as it was, so a missing uniform cannot pass for a real 0.
float uniformValue(MultiProgram& p, const char* name) {
    GLfloat v = -99;
    glGetUniformfv(p.programId(), p.getUniformHandler(name), &v);
    return v;
}

TEST_F(EffectBaseControlsTest, PutValuesSendsOpacityModeAndRadiusOnlyWithAFeatureSlider) {
    for (int features : {0, 1}) {
        FlagEffect effect(2, features);
        effect.loadWithShaderString(kUniformShader);
        // Stops here if the shader did not compile or link, since the values below could not be
        // read back.
        ASSERT_NE(effect.programId(), 0u);
        effect.bindUniforms(bar.get());
        // Values reach the effect when the finger lifts.
        effect.strengthSlider()->setValue(0.4);
        // One slider is lifted outside its bounds and the other inside, so both endings of a touch
        // are shown to deliver the value.
        effect.strengthSlider()->sendActionsForControlEvent(ControlEvent::TouchUpOutside);
        if (features) {
            effect.radiusSlider()->setValue(0.6);
            effect.radiusSlider()->sendActionsForControlEvent(ControlEvent::TouchUpInside);
        }
        effect.modePicked("3");

        effect.useProgram();
        // Plants a value that putValues would have to overwrite: with a Feature slider 0.6
        // replaces it, without one the 0.9 must survive. glUniform1f writes to the program in use,
        // hence useProgram first.
        glUniform1f(effect.getUniformHandler("radius"), 0.9f);
        effect.putValues();
        EXPECT_FLOAT_EQ(uniformValue(effect, "opacity"), 0.4f);
        EXPECT_FLOAT_EQ(uniformValue(effect, "mode"), 3.0f);
        EXPECT_FLOAT_EQ(uniformValue(effect, "radius"), features ? 0.6f : 0.9f) << "features " << features;
        // Leaves no program in use before the effect goes out of scope at the end of each round.
        glUseProgram(0);
    }
}

// Pattern B: the Feature slider centred from code sends its new value without a touch.
TEST_F(EffectBaseControlsTest, ACentredFeatureSliderSendsItsCentre) {
    FlagEffect effect(0, 1);
    effect.loadWithShaderString(kUniformShader);
    effect.bindUniforms(bar.get());
    // Centring moves the slider's minimum to -1, so that 0 lies inside the range instead of at its
    // end, and stores the new value in the effect itself, because a value set from code sends no
    // event.
    effect.centerSlider(effect.radiusSlider());
    effect.useProgram();
    effect.putValues();
    EXPECT_FLOAT_EQ(uniformValue(effect, "radius"), 0.0f);
    EXPECT_EQ(effect.radiusSlider()->minimumValue(), -1.0);
    // The value got through without sliderAction, so centring does not ask for a render by itself.
    EXPECT_TRUE(effect.released.empty());
    glUseProgram(0);
}

}  // namespace
}  // namespace vl
