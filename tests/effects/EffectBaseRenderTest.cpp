// The effect base with the real renderer and the toolkit's popover: what a slider release renders, the
// Feature button's popover, FLIP's presets on the composite, and a fresh effect for the same name.

#include <gtest/gtest.h>

#include "effects/Flip.h"
#include "engine/RendererTestFixture.h"
#include "platform/UiTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace vl::test {
namespace {

// Paints the picture red through the base controls, counting passes and composites.
class CountingEffect : public MultiProgramUI {
public:
    static inline int passes = 0;
    static inline int composites = 0;
    CountingEffect() {
        loadWithShaderString(solidText(1, 0, 0));
        featuresAmount = 1;
    }
    void setCurrentPass(int pass) override {
        ++passes;
        MultiProgramUI::setCurrentPass(pass);
    }
    float getOpacity() override {
        ++composites;
        return MultiProgramUI::getOpacity();
    }
};

constexpr int W = 64, H = 48;

Rgba picture(int x, int y) { return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), 200, 255}; }

class EffectBaseRenderTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        freshClock();
        addRows({{"COUNTING", makeEffect<CountingEffect>, nullptr, false, false, EffectExtra::None}});
        // The main screen's layout: main view > GL view > slides bar near the bottom.
        mainView = std::make_shared<View>(Rect{0, 0, 320, 480});
        bar = std::make_shared<View>(Rect{0, 346, 320, 70});
        window.addSubview(mainView);
        mainView->addSubview(view);
        view->addSubview(bar);
        r->openImage(makeImage(W, H, picture), true);
    }
    void TearDown() override {
        r->setEffect("INPUT", bar.get());  // the effect goes before the views it put its controls in
        view->removeFromSuperview();
        RendererTest::TearDown();
    }
    MultiProgramUI& effect() { return dynamic_cast<MultiProgramUI&>(*r->currentEffect()); }
    // A slider's point in window coordinates.
    static Point at(const View& v, Point p) { return v.convertPointToView(p, nullptr); }

    Window window;
    Fingers fingers{window};
    ViewPtr mainView, bar;
};

TEST_F(EffectBaseRenderTest, OpacityReleaseRunsOnlyTheCompositeOtherSlidersThePassesToo) {
    r->setEffect("COUNTING", bar.get());
    ASSERT_NE(effect().strengthSlider(), nullptr);
    PanelSlider& opacity = *effect().strengthSlider();
    CountingEffect::passes = CountingEffect::composites = 0;

    // Drag the Opacity slider's thumb to the far left: nothing renders until the lift.
    const double thumbX = opacity.thumbRect().midX();
    fingers.down(at(opacity, {thumbX, 5}));
    fingers.move(at(opacity, {thumbX - 100, 5}));
    fingers.move(at(opacity, {-50, 5}));
    EXPECT_EQ(CountingEffect::composites, 0);
    fingers.up(at(opacity, {-50, 5}));
    EXPECT_EQ(opacity.value(), 0.0);
    EXPECT_EQ(CountingEffect::passes, 0);
    EXPECT_EQ(CountingEffect::composites, 1);
    // At opacity 0 the composite shows the working image itself.
    EXPECT_TRUE(imagesNear(*makeImage(W, H, picture), *present(), 1));

    // The Feature slider's release runs the pass and the composite.
    effect().radiusSlider()->sendActionsForControlEvent(ControlEvent::TouchUpInside);
    EXPECT_EQ(CountingEffect::passes, 1);
    EXPECT_EQ(CountingEffect::composites, 2);

    // A preset choice also re-runs the passes.
    effect().modePicked("1");
    EXPECT_EQ(CountingEffect::passes, 2);
}

TEST_F(EffectBaseRenderTest, FeatureButtonTogglesThePopoverShownAnimatedHiddenAtOnce) {
    r->setEffect("COUNTING", bar.get());
    Button& button = *effect().featureButton();
    ASSERT_NE(effect().featurePopover(), nullptr);

    fingers.down(at(button, {17, 17}));
    fingers.up(at(button, {17, 17}));
    ASSERT_TRUE(effect().featurePopover()->isPopoverVisible());
    EXPECT_TRUE(button.isSelected());
    ASSERT_EQ(window.overlays().size(), 1u);
    View& overlay = *window.overlays()[0];
    fingers.wait(Popover::kFadeDuration / 2);
    EXPECT_GT(overlay.presentationAlpha(), 0.0);
    EXPECT_LT(overlay.presentationAlpha(), 1.0);

    // Touches on the rest of the screen go through and leave it shown.
    fingers.tap({160, 150});
    EXPECT_EQ(window.hitTestWindow({160, 150}), view.get());
    EXPECT_TRUE(effect().featurePopover()->isPopoverVisible());

    fingers.down(at(button, {17, 17}));
    EXPECT_FALSE(effect().featurePopover()->isPopoverVisible());
    EXPECT_TRUE(window.overlays().empty()) << "closed at once";
    fingers.up(at(button, {17, 17}));
    EXPECT_FALSE(button.isSelected());
}

TEST_F(EffectBaseRenderTest, FlipPresetsMirrorTheComposite) {
    r->setEffect("FLIP", bar.get());
    ASSERT_NE(dynamic_cast<Flip*>(r->currentEffect()), nullptr);
    EXPECT_TRUE(imagesNear(*makeImage(W, H, [](int x, int y) { return picture(W - 1 - x, y); }), *present(), 1));

    effect().modePicked("1");
    EXPECT_TRUE(imagesNear(*makeImage(W, H, [](int x, int y) { return picture(x, H - 1 - y); }), *present(), 1));
}

TEST_F(EffectBaseRenderTest, ANewEffectForTheSameNameStartsFromItsDefaults) {
    r->setEffect("COUNTING", bar.get());
    effect().strengthSlider()->setValue(0.3);
    effect().radiusSlider()->setValue(0.2);
    effect().modePicked("1");
    effect().radiusPopAction(effect().featureButton());
    ASSERT_EQ(window.overlays().size(), 1u);

    r->setEffect("COUNTING", bar.get());
    ASSERT_EQ(bar->subviews().size(), 1u) << "the old strip went before the new one came";
    EXPECT_EQ(bar->subviews()[0].get(), effect().controlStrip());
    EXPECT_TRUE(window.overlays().empty()) << "the old popover closed";
    EXPECT_EQ(effect().strengthSlider()->value(), 1.0);
    EXPECT_EQ(effect().radiusSlider()->value(), 1.0);
    EXPECT_EQ(effect().currentMode(), 0.0f);
    EXPECT_FALSE(effect().featureButton()->isSelected());
    EXPECT_FALSE(effect().featurePopover()->isPopoverVisible());
}

TEST_F(EffectBaseRenderTest, AHeldSliderLiftedAfterItsEffectWentCallsNothing) {
    r->setEffect("VIBRANCE", bar.get());
    effect().radiusPopAction(effect().featureButton());
    std::vector<PanelSlider*> sliders;
    for (auto& v : effect().sliderContent()->view()->subviews())
        if (auto* s = dynamic_cast<PanelSlider*>(v.get())) sliders.push_back(s);
    ASSERT_EQ(sliders.size(), 3u);
    const Point thumb = at(*sliders[0], {sliders[0]->thumbRect().midX(), 5});
    fingers.down(thumb);
    fingers.move({thumb.x + 40, thumb.y});
    ASSERT_TRUE(sliders[0]->isTracking());

    r->setEffect("INPUT", bar.get());  // another choice while the finger still holds "Vibrance"
    int frames = 0;
    view->layer().setPresentCallback([&frames](const ImagePtr&) { ++frames; });
    // Lifted where the slider, now off screen, takes it for a lift inside.
    fingers.up(sliders[0]->convertPointToView({100, 5}, nullptr));
    EXPECT_EQ(frames, 0) << "the lift reached the effect that went";
    view->layer().setPresentCallback({});  // the tear-down renders after `frames` has gone
}

}  // namespace
}  // namespace vl::test
