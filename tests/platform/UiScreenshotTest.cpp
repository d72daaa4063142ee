#include <gtest/gtest.h>

#include "UiSmallScreen.h"
#include "UiTouch.h"
#include "platform/ui/Popover.h"
#include "support/ReferenceImage.h"

namespace vl {
namespace {

using test::expectMatchesReference;

TEST(UiScreenshotTest, SmallScreenComposedAtScale2MatchesItsReference) {
    test::freshClock();
    Window window;
    auto screen = test::buildSmallScreen(window);
    ImagePtr shot = window.snapshot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->pixelWidth(), 640);
    EXPECT_EQ(shot->pixelHeight(), 960);
    EXPECT_EQ(shot->scale(), 2);

    // Spot checks against what the screen is made of, independent of the reference.
    const uint8_t* bg = shot->pixel(600, 900);
    EXPECT_NEAR(bg[0], 0.18 * 255, 1);
    EXPECT_NEAR(bg[2], 0.24 * 255, 1);
    const uint8_t* button = shot->pixel(2 * 30, 2 * 62);  // inside the button, left of the title
    EXPECT_NEAR(button[0], 0.95 * 255, 2);
    EXPECT_NEAR(button[1], 0.55 * 255, 2);
    const uint8_t* minTrack = shot->pixel(2 * 40, 2 * 175);  // left of the thumb at 0.3
    EXPECT_GT(minTrack[2], 200);
    const uint8_t* maxTrack = shot->pixel(2 * 200, 2 * 175);
    EXPECT_NEAR(maxTrack[0], 0.6 * 255, 3);

    expectMatchesReference(shot, "small-screen.png");
}

TEST(UiScreenshotTest, SmallScreenWithAPopoverMatchesItsReference) {
    test::freshClock();
    Window window;
    auto screen = test::buildSmallScreen(window);
    // A popover under the slider holding a second slider, its arrow pointing up at the slider's right end.
    auto content = std::make_shared<ViewController>();
    content->view()->setBackgroundColor(Color::clear());
    auto feature = Slider::create({0, 15, 200, 10});
    feature->setMinimumTrackImage(StretchableImage(test::boxImage(24, 8, {0.25f, 0.55f, 0.95f, 1}, 4), 10, 0));
    feature->setMaximumTrackImage(StretchableImage(test::boxImage(24, 8, {0.6f, 0.6f, 0.62f, 1}, 4), 10, 0));
    feature->setThumbImage(test::boxImage(26, 26, {0.92f, 0.92f, 0.92f, 1}, 13));
    feature->setValue(0.7);
    content->view()->addSubview(feature);
    Popover popover(content);
    popover.setPopoverContentSize({200, 40});
    popover.presentPopoverFromRect({150, 0, 70, 10}, screen->slider.get(), PopoverArrowDirectionAny, true);
    ASSERT_EQ(popover.popoverArrowDirection(), PopoverArrowDirectionUp);
    RunLoop::main().advance(Popover::kFadeDuration);  // faded in

    ImagePtr shot = window.snapshot();
    ASSERT_NE(shot, nullptr);
    // The bubble covers the screen's background below the slider; the content's slider shows on it.
    Rect bubble = popover.bubbleFrame();
    const uint8_t* inBubble = shot->pixel(int(2 * (bubble.minX() + 3)), int(2 * bubble.midY()));
    EXPECT_LT(inBubble[0], 0.18 * 255 - 5);
    Rect track = feature->convertRectToView(feature->bounds(), nullptr);
    const uint8_t* minTrack = shot->pixel(int(2 * (track.minX() + 20)), int(2 * track.midY()));
    EXPECT_GT(minTrack[2], 200);
    expectMatchesReference(shot, "small-screen-popover.png");
}

TEST(UiScreenshotTest, TranslucentSubtreeKeepsWhatItDrawsBeyondItsBounds) {
    test::freshClock();
    Window window({100, 100}, 2);
    auto holder = std::make_shared<View>(Rect{10, 40, 80, 10});
    holder->setAlpha(0.5);
    window.addSubview(holder);
    auto slider = Slider::create({0, 0, 80, 10});  // its default 23-point thumb reaches 6.5 points out
    slider->setValue(0.5);
    holder->addSubview(slider);
    auto sticker = std::make_shared<View>(Rect{-5, 20, 4, 4});  // a subview outside its superview
    sticker->setBackgroundColor(Color::white());
    holder->addSubview(sticker);

    ImagePtr shot = window.snapshot();
    ASSERT_NE(shot, nullptr);
    const uint8_t* thumbTop = shot->pixel(2 * 50, 2 * 37);  // above the slider's bounds, inside the thumb
    EXPECT_NEAR(thumbTop[0], 128, 3);                        // white at half alpha over black
    const uint8_t* s = shot->pixel(2 * 7, 2 * 62);
    EXPECT_NEAR(s[0], 128, 3);
}

}  // namespace
}  // namespace vl
