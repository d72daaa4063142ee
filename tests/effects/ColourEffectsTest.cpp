// VIGNETTE, BORDERS, GRADIENT and TRITONE as classes: the values they start with, their colour buttons and
// popovers, the order of their colour uniforms, what a reported colour changes, and what their end releases.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/ColorPickedEffect.h"
#include "effects/DualColorPickerController.h"
#include "effects/EffectCatalogue.h"
#include "effects/Tritone.h"
#include "engine/RendererTestFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageCache.h"

namespace vl::test {
namespace {

// Where a colour's button sits and the rectangle its popover is presented from, both in the
// control strip's coordinates.
struct ColourButton {
    Rect frame;
    Rect anchor;
};

// One row of expected values for an effect. The amounts are compared with presetsFlag and
// featuresFlag, and an amount of 0 also means that the matching button must be absent.
struct Member {
    const char* modeName;  // made through its catalogue row, with its preset list
    int modesAmount;
    int featuresAmount;
    const char* presetName;
    std::vector<Color> starts;           // colour 1 first
    // When not empty, it runs parallel to starts: entry i holds the button of colour i + 1 and
    // starts[i] its first background.
    std::vector<ColourButton> buttons;   // none for a fixed colour
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kSky{0.2f, 0.5f, 1.0f, 1}, kLeaf{0.2f, 1.0f, 0.2f, 1};

// Neighbouring colour buttons are 45 apart and 42 wide, which leaves a gap of 3. The anchors reach
// from y -5 to 5, across the strip's top edge, while the buttons begin at y 7.
const std::vector<Member> kMembers = {
    {"VIGNETTE", 2, 1, "vig", {Color::black()}, {}},
    {"BORDERS", 0, 1, "border", {Color::black()}, {{{865, 7, 42, 42}, {780, -5, 200, 10}}}},
    {"GRADIENT", 5, 1, "gradient", {kRed, kGreen},
     {{{665, 7, 42, 42}, {590, -5, 200, 10}}, {{710, 7, 42, 42}, {630, -5, 200, 10}}}},
    {"TRITONE", 0, 0, "gradient", {kRed, kSky, kLeaf},
     {{{865, 7, 42, 42}, {790, -5, 200, 10}}, {{910, 7, 42, 42}, {830, -5, 200, 10}},
      {{955, 7, 42, 42}, {870, -5, 200, 10}}}},
};

// A popover that remembers how it was made and shown, and tells when it goes.
class RecordedPopover : public EffectPopover {
public:
    // Counts kept outside the popovers, because a popover's own fields can't be read once it is
    // destroyed. goneVisible counts those destroyed without having been dismissed first.
    struct Tally {
        int gone = 0, goneVisible = 0;
    };
    RecordedPopover(std::shared_ptr<ViewController> c, Size s, std::vector<View*> p, Tally* tally)
        : content(std::move(c)), size(s), passthrough(std::move(p)), tally_(tally) {}
    ~RecordedPopover() override {
        ++tally_->gone;
        if (visible) ++tally_->goneVisible;
    }
    bool isPopoverVisible() const override { return visible; }
    // Counts each call, even when the popover is already visible, so a test can press twice
    // without dismissing in between.
    void presentPopoverFromRect(const Rect& a, View* v, bool anim) override {
        visible = true;
        ++presents;
        anchor = a;
        inView = v;
        animated = anim;
    }
    void dismissPopoverAnimated(bool) override { visible = false; }

    // Shares ownership of the controller, so the controller lives at least as long as this
    // popover.
    std::shared_ptr<ViewController> content;
    Size size;
    std::vector<View*> passthrough;
    bool visible = false, animated = false;
    int presents = 0;
    Rect anchor;
    View* inView = nullptr;

private:
    // Not owned; the tally must outlive the popover, whose destructor writes to it.
    Tally* tally_;
};

// Replaces the popover maker so that effects built in a test receive recorded popovers. The effect
// owns them, and the fixture keeps plain pointers for inspection.
class ColourEffectsTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        MultiProgramUI::setPopoverMaker([this](std::shared_ptr<ViewController> c, Size s, std::vector<View*> p) {
            auto popover = std::make_unique<RecordedPopover>(std::move(c), s, std::move(p), &tally);
            // The pointer is noted before ownership passes to the caller, so it dangles as soon as
            // the effect lets the popover go.
            popovers.push_back(popover.get());
            return popover;
        });
    }
    void TearDown() override {
        // The maker captures this fixture, so it must be cleared before the fixture is destroyed.
        MultiProgramUI::setPopoverMaker({});
        GLTest::TearDown();
    }

    // The popovers of the colours, in the order they were made.
    std::vector<RecordedPopover*> colourPopovers() const {
        // Tells colour popovers from others by the type of their content. It reads through the
        // recorded pointers, so it may be called only while those popovers are alive.
        std::vector<RecordedPopover*> out;
        for (RecordedPopover* p : popovers)
            if (dynamic_cast<DualColorPickerController*>(p->content.get())) out.push_back(p);
        return out;
    }

    std::vector<RecordedPopover*> popovers;
    RecordedPopover::Tally tally;
};

// Expected uniforms in sending order, red, blue, green, with the colour's number from 1. GRADIENT
// gives red1 = 1, blue1 = 0, green1 = 0, then red2 = 0, blue2 = 0, green2 = 1.
std::vector<std::pair<std::string, float>> startUniforms(const Member& m) {
    std::vector<std::pair<std::string, float>> out;
    for (size_t i = 0; i < m.starts.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        out.insert(out.end(), {{"red" + n, m.starts[i].r}, {"blue" + n, m.starts[i].b}, {"green" + n, m.starts[i].g}});
    }
    return out;
}

TEST_F(ColourEffectsTest, EachClassStartsWithItsValuesButtonsPopoversAndColourUniforms) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        // The previous round's effect has been destroyed, so its recorded pointers must go before
        // colourPopovers reads the list again.
        popovers.clear();
        std::unique_ptr<MultiProgramUI> made = EffectCatalogue::make(m.modeName);
        auto* effect = dynamic_cast<ColorPickedEffect*>(made.get());
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->programId(), 0u) << "the shader did not build";
        EXPECT_EQ(effect->presetsFlag(), m.modesAmount);
        EXPECT_EQ(effect->featuresFlag(), m.featuresAmount);
        EXPECT_EQ(effect->presetListName(), m.presetName);

        // The controls are made here; the strip, buttons and popovers below can be inspected only
        // after this call.
        effect->bindUniforms(nullptr);
        View* strip = effect->controlStrip();
        EXPECT_EQ(effect->presetButton() != nullptr, m.modesAmount > 0);
        EXPECT_EQ(effect->featureButton() != nullptr, m.featuresAmount > 0);

        // One button, controller and popover per picked colour, made with the controls.
        std::vector<RecordedPopover*> shown = colourPopovers();
        // An ASSERT, because the loop below indexes shown by button number.
        ASSERT_EQ(shown.size(), m.buttons.size());
        for (size_t i = 0; i < m.buttons.size(); ++i) {
            SCOPED_TRACE("colour " + std::to_string(i + 1));
            const int n = static_cast<int>(i + 1);
            Button* button = effect->colorButton(n);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->superview(), strip);
            EXPECT_EQ(button->frame(), m.buttons[i].frame);
            EXPECT_EQ(button->backgroundColor(), m.starts[i]);
            EXPECT_EQ(button->imageForState(ControlStateNormal), ImageCache::uiImage("color.png"));
            EXPECT_EQ(button->name(), "colorButton" + std::to_string(n));

            RecordedPopover* popover = shown[i];
            EXPECT_EQ(popover, effect->colorPopover(n));
            // The extra parentheses keep the preprocessor from splitting the braces at their comma
            // into two macro arguments.
            EXPECT_EQ(popover->size, (Size{320, 410}));
            EXPECT_TRUE(popover->passthrough.empty()) << "a touch outside closes a colour popover";
            auto* controller = dynamic_cast<DualColorPickerController*>(popover->content.get());
            EXPECT_EQ(controller, effect->colorController(n));
            EXPECT_EQ(controller->delegate(), effect);
            EXPECT_EQ(controller->startingColor(), m.starts[i]);
            EXPECT_FALSE(controller->isViewLoaded()) << "the view loads when the popover is first shown";

            // Each press shows the same popover again, from the colour's anchor in the strip.
            for (int press = 1; press <= 2; ++press) {
                button->sendActionsForControlEvent(ControlEvent::TouchDown);
                // The count must equal the press number, which shows that the recorded popover
                // itself was presented again and not a replacement.
                EXPECT_EQ(popover->presents, press);
                EXPECT_EQ(popover->anchor, m.buttons[i].anchor);
                EXPECT_EQ(popover->inView, strip);
                EXPECT_TRUE(popover->animated);
            }
        }
        EXPECT_EQ(colourPopovers().size(), m.buttons.size()) << "no popover is made twice";
        if (m.buttons.empty()) {
            EXPECT_EQ(effect->colorButton(1), nullptr);
        }
        // Wrapped in std::string to compare the text; comparing the bare pointers would compare
        // addresses.
        if (std::string(m.modeName) == "TRITONE") {
            // The Opacity slider with its two captions and the three colour buttons, nothing else.
            EXPECT_EQ(strip->subviews().size(), 6u);
        }

        // setDefaults brings the start colours; putValues sends red, blue, green per colour, colour 1 first.
        effect->setDefaults(640, 480);
        EXPECT_EQ(effect->imageWidth(), 640.0f);
        EXPECT_EQ(effect->colorUniforms(), startUniforms(m));
        // putValues sets uniforms on the current program, so this effect's program has to be made
        // current first.
        effect->useProgram();
        effect->putValues();
        for (const auto& [name, value] : startUniforms(m)) {
            const GLint location = glGetUniformLocation(effect->programId(), name.c_str());
            // A location of -1 means the linked program has no active uniform of that name, which
            // also happens when the shader declares it but does not use it.
            ASSERT_GE(location, 0) << "the shader reads no " << name;
            // Starts outside the 0 to 1 range of the colours, so a query that writes nothing can't
            // pass for a sent value.
            GLfloat sent = -1;
            glGetUniformfv(effect->programId(), location, &sent);
            EXPECT_EQ(sent, value) << name;
        }
        glUseProgram(0);
    }
}

TEST_F(ColourEffectsTest, TheEndOfAnEffectClosesAndReleasesItsColourPopovers) {
    // Tritone has neither presets nor features in the table above, and its three colours give the
    // three popovers counted below.
    auto effect = std::make_unique<Tritone>();
    effect->bindUniforms(nullptr);
    effect->colorButton(2)->sendActionsForControlEvent(ControlEvent::TouchDown);
    std::vector<RecordedPopover*> made = colourPopovers();
    ASSERT_EQ(made.size(), 3u);
    ASSERT_TRUE(made[1]->visible);
    // A weak pointer watches the controller without keeping it alive; a shared one would make the
    // last check fail.
    std::weak_ptr<ViewController> controller = made[1]->content;

    effect.reset();
    // The pointers in made dangle after the reset, so the outcome is read from the tally.
    EXPECT_EQ(tally.gone, 3);
    EXPECT_EQ(tally.goneVisible, 0) << "a shown popover is closed before it goes";
    EXPECT_TRUE(controller.expired()) << "each popover owns its controller";
}

class ColourEffectsRenderTest : public RendererTest {};

// Follows a reported colour through the running renderer, to the effect's state, its button, the
// number of presented frames and the pixels.
TEST_F(ColourEffectsRenderTest, AReportedColourOfFourComponentsChangesItsOwnColourAndEveryReportRenders) {
    r->openImage(solidImage(64, 48, {128, 128, 128, 255}), true);
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    r->setEffect("GRADIENT", bar.get());
    auto* effect = dynamic_cast<ColorPickedEffect*>(r->currentEffect());
    ASSERT_NE(effect, nullptr);
    int frames = 0;
    view->layer().setPresentCallback([&](const ImagePtr&) { ++frames; });

    const float blue[] = {0.1f, 0.2f, 0.9f, 1};
    // Colour 2's own controller makes the report, and that identity decides which colour changes.
    // The frame count must rise by one within the call, without an explicit render.
    effect->colorPicked(effect->colorController(2), blue);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(effect->color(2), (Color{0.1f, 0.2f, 0.9f, 1}));
    EXPECT_EQ(effect->colorButton(2)->backgroundColor(), (Color{0.1f, 0.2f, 0.9f, 1}));
    EXPECT_EQ(effect->color(1), kRed) << "only the reporting controller's colour changes";
    // Kept as the reference picture; the ignored reports below must reproduce it exactly.
    const ImagePtr picked = preOpacity();
    // Bottom middle: the gradient is mostly colour 2 there, now blue instead of green.
    const uint8_t* bottom = picked->pixel(32, 47);
    EXPECT_GT(bottom[2], bottom[1]);

    // A colour of three components, or from a controller the effect does not know, changes nothing but
    // still renders.
    const float three[] = {1, 1, 1};
    const float white[] = {1, 1, 1, 1};
    // A controller that belongs to no effect, paired below with a valid four-component colour so
    // that the unknown sender is the sole reason to ignore the report.
    DualColorPickerController stranger;
    // The explicit span type gives both pairs the same type although the arrays differ in length,
    // 3 and 4; the braced list needs that.
    for (auto [controller, colour] : {std::pair{effect->colorController(1), std::span<const float>(three)},
                                      std::pair{&stranger, std::span<const float>(white)}}) {
        const int before = frames;
        effect->colorPicked(controller, colour);
        EXPECT_EQ(frames, before + 1);
        EXPECT_EQ(effect->color(1), kRed);
        EXPECT_EQ(effect->colorButton(1)->backgroundColor(), kRed);
        EXPECT_EQ(effect->color(2), (Color{0.1f, 0.2f, 0.9f, 1}));
        // Tolerance 0: the extra frame must show the same picture.
        EXPECT_TRUE(imagesNear(*picked, *preOpacity(), 0));
    }

    // Choosing the effect again starts from its table's colours.
    r->setEffect("GRADIENT", bar.get());
    // Choosing the effect again may replace the object, so the pointer is fetched anew instead of
    // using the old one.
    effect = dynamic_cast<ColorPickedEffect*>(r->currentEffect());
    EXPECT_EQ(effect->color(2), kGreen);
    EXPECT_EQ(effect->colorButton(2)->backgroundColor(), kGreen);
}

}  // namespace
}  // namespace vl::test
