// The eight slider adjustment effects as classes: their popover of centred sliders behind the Feature button,
// and which uniform each slider reaches.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "effects/SliderAdjustments.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"
#include "support/EffectControls.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

using test::captionsIn;
using test::lift;
using test::slidersIn;
using test::uniformValue;

// One row of expectations for one effect. The lists run in parallel: captions[i], uniforms[i] and
// the i-th PanelSlider in the popover must all mean the same slider, and negated indexes that same
// order. For SATURATE, 2 points at "Gamma" and its uniform "gamma".
struct Member {
    std::string modeName;
    std::function<std::unique_ptr<MultiProgramUI>()> make;
    std::vector<std::string> captions;  // popover order, top to bottom
    std::vector<std::string> uniforms;  // the uniform each of those sliders sends
    int negated;                        // index of the slider sent with its sign changed, or -1
    double popoverHeight;
    double contentAlpha;
};

// Returns the effect through its base class, so one table can hold makers for different types.
// Each call builds a new effect, so no slider value carries over from one test to the next.
template <class T>
std::unique_ptr<MultiProgramUI> make() {
    return std::make_unique<T>();
}

// The table stores makers rather than effects because it is filled during static initialisation,
// before a fixture's SetUp has run. Caption and uniform names need not match: TMO sends "White
// Level" as red, "Bias" as blue and "Saturation" as green. Heights come to 45 per slider, 135 for
// three and 90 for two.
const std::vector<Member> kMembers = {
    {"VIBRANCE", make<Vibrance>, {"Vibrance", "Gamma", "Saturation"}, {"vibrance", "gamma", "saturation"}, -1, 135, 1},
    {"SATURATE", make<Saturate>, {"Brightness", "Darkest", "Gamma"}, {"bright", "dark", "gamma"}, 2, 135, 1},
    {"CHANNELS", make<Channels>, {"Red", "Green", "Blue"}, {"red", "green", "blue"}, -1, 135, 1},
    {"EXPOSURE", make<Exposure>, {"Brightness", "Contrast", "Exposure"}, {"brightness", "contrast", "exposure"}, -1,
     135, 1},
    {"ENHANCER", make<Enhancer>, {"Enhance", "Brightness"}, {"boost", "bright"}, -1, 90, 0.7},
    {"TINTER", make<Tinter>, {"Red", "Green", "Blue"}, {"red", "green", "blue"}, -1, 135, 1},
    {"BW&C", make<BWColor>, {"Red", "Green", "Blue"}, {"red", "green", "blue"}, -1, 135, 1},
    {"TMO", make<ToneMap>, {"White Level", "Bias", "Saturation"}, {"red", "blue", "green"}, -1, 135, 1},
};

// A popover without a window: presenting and dismissing only flip the flag, and the rectangle,
// view and animation arguments are ignored. The flag starts false, so it shows whether the Feature
// button really asked for the popover.
class ShownPopover : public EffectPopover {
public:
    bool isPopoverVisible() const override { return visible; }
    void presentPopoverFromRect(const Rect&, View*, bool) override { visible = true; }
    void dismissPopoverAnimated(bool) override { visible = false; }
    bool visible = false;
};

// Builds the view tree mainView > glView > bar and records what the effects ask of the popover
// maker. Effects are handed only the bar, so the tests can check that mainView, two levels up, is
// what reaches the popover.
class AdjustEffectTest : public test::GLTest {
protected:
    void SetUp() override {
        test::GLTest::SetUp();
        mainView = std::make_shared<View>(Rect{0, 0, 320, 480});
        glView = std::make_shared<View>(Rect{0, 42, 320, 416});
        bar = std::make_shared<View>(Rect{0, 300, 320, 100});
        mainView->addSubview(glView);
        glView->addSubview(bar);
        // The maker is set on the class, not on one effect, so it must be in place before the
        // effects ask for a popover. It notes the size and the passthrough views for the tests to
        // compare.
        MultiProgramUI::setPopoverMaker([this](std::shared_ptr<ViewController>, Size size, std::vector<View*> pass) {
            sizes.push_back(size);
            passthrough.push_back(pass);
            return std::make_unique<ShownPopover>();
        });
    }
    void TearDown() override {
        // The maker captures this fixture's pointer, so it is taken out before the fixture goes
        // away; left in place, a later effect would write into destroyed vectors.
        MultiProgramUI::setPopoverMaker({});
        test::GLTest::TearDown();
    }

    ViewPtr mainView, glView, bar;
    std::vector<Size> sizes;
    std::vector<std::vector<View*>> passthrough;
};

TEST_F(AdjustEffectTest, EachMemberKeepsItsCentredSlidersInAPopoverBehindTheFeatureButton) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.modeName);
        // Both records are emptied for each member, so the count of one below means one popover
        // for this effect alone.
        sizes.clear();
        passthrough.clear();
        auto effect = m.make();
        // Zero is GL's name for no program. The check comes before binding, since looking up
        // uniforms needs a linked program.
        ASSERT_NE(effect->programId(), 0u) << "the shader did not build";
        effect->bindUniforms(bar.get());

        EXPECT_EQ(effect->presetsFlag(), 0);
        EXPECT_EQ(effect->featuresFlag(), 0);
        EXPECT_EQ(effect->presetListName(), "nada");
        EXPECT_EQ(effect->presetButton(), nullptr);
        EXPECT_EQ(effect->strengthSlider()->value(), 1.0);
        ASSERT_NE(effect->featureButton(), nullptr);
        EXPECT_EQ(effect->featureButton()->frame(), (Rect{245, 3, 34, 34}));

        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_EQ(sizes[0], (Size{200, m.popoverHeight}));
        // Comparing whole vectors demands exactly one passthrough view, the root of the tree.
        EXPECT_EQ(passthrough[0], std::vector<View*>{mainView.get()});

        View* content = effect->sliderContent()->view();
        EXPECT_EQ(content->alpha(), m.contentAlpha);
        std::vector<PanelSlider*> sliders = slidersIn(content);
        ASSERT_EQ(sliders.size(), m.captions.size());
        // Top edges of the rows; an effect with two sliders uses just the first two.
        const double rows[] = {2, 45, 90};
        for (size_t i = 0; i < sliders.size(); ++i) {
            EXPECT_EQ(sliders[i]->frame(), (Rect{0, rows[i], 200, 10}));
            EXPECT_EQ(sliders[i]->minimumValue(), -1.0);
            EXPECT_EQ(sliders[i]->maximumValue(), 1.0);
            EXPECT_EQ(sliders[i]->value(), 0.0);
        }
        // Shadow and white caption under each slider, in popover order.
        std::vector<std::string> captions;
        for (const auto& c : m.captions) captions.insert(captions.end(), {c, c});
        EXPECT_EQ(captionsIn(content), captions);

        // The Feature button shows the popover, and a second press hides it.
        ASSERT_NE(effect->featurePopover(), nullptr);
        effect->featureButton()->sendActionsForControlEvent(ControlEvent::TouchDown);
        EXPECT_TRUE(effect->featurePopover()->isPopoverVisible());
        EXPECT_TRUE(effect->featureButton()->isSelected());
        effect->featureButton()->sendActionsForControlEvent(ControlEvent::TouchDown);
        EXPECT_FALSE(effect->featurePopover()->isPopoverVisible());
    }
}

// Moves one slider at a time and reads back every uniform of the effect, so a swapped or shared
// uniform shows up as a wrong value in some round.
TEST_F(AdjustEffectTest, EachSliderReachesOnlyItsOwnUniform) {
    for (const Member& m : kMembers) {
        auto effect = m.make();
        effect->bindUniforms(bar.get());
        // Strength gets a value of its own: a uniform fed by mistake from this slider would read
        // 0.75 instead of 0.25 or 0.
        lift(*effect->strengthSlider(), 0.75);
        std::vector<PanelSlider*> sliders = slidersIn(effect->sliderContent()->view());
        ASSERT_EQ(sliders.size(), m.uniforms.size()) << m.modeName;
        for (size_t moved = 0; moved < sliders.size(); ++moved) {
            // All sliders are set in each round, which also returns the one moved last time to 0.
            for (size_t i = 0; i < sliders.size(); ++i) lift(*sliders[i], i == moved ? 0.25 : 0.0);
            // GL writes uniforms into the program in use, so this has to come before the values
            // are sent.
            effect->useProgram();
            effect->putValues();
            for (size_t i = 0; i < sliders.size(); ++i) {
                const float sign = static_cast<int>(i) == m.negated ? -1.0f : 1.0f;
                // Exact comparison works because 0.25 has an exact float form. A negated slider at
                // rest may send -0.0, which still equals 0.0f.
                EXPECT_EQ(uniformValue(effect->programId(), m.uniforms[i]), i == moved ? 0.25f * sign : 0.0f)
                    << m.modeName << ": " << m.captions[moved] << " moved, uniform " << m.uniforms[i];
            }
        }
    }
}

TEST_F(AdjustEffectTest, SaturateSendsItsGammaSliderWithTheSignChangedSoItsRightEndBrightens) {
    Saturate effect;
    effect.bindUniforms(bar.get());
    PanelSlider* gamma = slidersIn(effect.sliderContent()->view())[2];

    lift(*gamma, -1.0);
    effect.useProgram();
    effect.putValues();
    EXPECT_EQ(uniformValue(effect.programId(), "gamma"), 1.0f);

    ImagePtr photo = test::coffeePhoto();
    ASSERT_NE(photo, nullptr);
    // The uniform still holds 1 from the check above, so the new slider value has to be sent again
    // before drawing.
    lift(*gamma, 1.0);
    test::OffscreenTarget target(photo->pixelWidth(), photo->pixelHeight());
    effect.useProgram();
    effect.putValues();
    GLuint texture = test::uploadTexture(*photo);
    test::drawTexturedQuad(effect.programId(), texture, photo->pixelWidth(), photo->pixelHeight());
    glDeleteTextures(1, &texture);
    // The margin of 0.05 on a 0..1 scale is about 13 byte steps of mean luma.
    EXPECT_GT(test::measure(*target.read()).luma, test::measure(*photo).luma + 0.05);
}

}  // namespace
}  // namespace vl
