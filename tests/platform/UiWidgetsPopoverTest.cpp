#include <gtest/gtest.h>

#include "UiTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popover.h"

namespace vl {
namespace {

class CountingDelegate : public PopoverDelegate {
public:
    bool popoverControllerShouldDismissPopover(Popover*) override {
        ++asked;
        return allow;
    }
    void popoverControllerDidDismissPopover(Popover*) override { ++dismissed; }
    bool allow = true;
    int asked = 0, dismissed = 0;
};

// A screen whose main view holds a button; a popover of 200 x 40 holding a button of its own, shown above an
// anchor near the bottom of the screen, with the main view as pass-through view.
class UiPopoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        main = std::make_shared<View>(Rect{0, 0, 320, 480});
        window.addSubview(main);
        underButton = Button::create({10, 100, 100, 40});
        underButton->addTarget(ControlEvent::TouchUpInside, [this](Control*) { ++underTaps; });
        main->addSubview(underButton);

        content = std::make_shared<ViewController>();
        contentButton = Button::create({0, 0, 200, 40});
        contentButton->addTarget(ControlEvent::TouchUpInside, [this](Control*) { ++contentTaps; });
        content->view()->addSubview(contentButton);
        popover = std::make_unique<Popover>(content);
        popover->setPopoverContentSize({200, 40});
        popover->setDelegate(&delegate);
    }
    void show(bool animated = false) {
        popover->presentPopoverFromRect({100, 400, 120, 10}, main.get(), PopoverArrowDirectionAny, animated);
    }

    Window window;
    test::Fingers fingers{window};
    ViewPtr main;
    std::shared_ptr<Button> underButton, contentButton;
    std::shared_ptr<ViewController> content;
    std::unique_ptr<Popover> popover;
    CountingDelegate delegate;
    int underTaps = 0, contentTaps = 0;
};

TEST_F(UiPopoverTest, TouchesInPassthroughViewsReachTheViewUnderneathAndLeaveItOpen) {
    popover->setPassthroughViews({main.get()});
    show();
    ASSERT_TRUE(popover->isPopoverVisible());
    fingers.tap({60, 120});
    EXPECT_EQ(underTaps, 1);
    EXPECT_TRUE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.asked + delegate.dismissed, 0);

    // The content takes touches in the bubble; the popover stays.
    Point inContent = popover->contentFrame().center();
    fingers.tap(inContent);
    EXPECT_EQ(contentTaps, 1);
    EXPECT_EQ(underTaps, 1);
    EXPECT_TRUE(popover->isPopoverVisible());
}

TEST_F(UiPopoverTest, OtherTouchesOutsideCloseItAndGoNoFurther) {
    auto side = std::make_shared<View>(Rect{0, 0, 320, 60});
    window.addSubview(side);  // not inside the pass-through view
    popover->setPassthroughViews({main.get()});
    show();
    fingers.tap({30, 30});
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.dismissed, 1);

    // Without pass-through views, a touch on the button beneath only closes the popover.
    popover->setPassthroughViews({});
    show();
    fingers.tap({60, 120});
    EXPECT_EQ(underTaps, 0);
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.dismissed, 2);
    // Once closed, the button works again.
    fingers.tap({60, 120});
    EXPECT_EQ(underTaps, 1);
    EXPECT_EQ(delegate.dismissed, 2);
}

TEST_F(UiPopoverTest, DelegateMayKeepItOpenAndAGonePassthroughViewNoLongerCounts) {
    delegate.allow = false;
    show();
    fingers.tap({60, 120});
    EXPECT_TRUE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.asked, 1);
    EXPECT_EQ(delegate.dismissed, 0);
    EXPECT_EQ(underTaps, 0);

    delegate.allow = true;
    auto extra = std::make_shared<View>(Rect{0, 0, 50, 50});
    popover->setPassthroughViews({extra.get()});
    extra.reset();
    EXPECT_TRUE(popover->passthroughViews().empty());
}

TEST_F(UiPopoverTest, FadesInWhenAnimatedAndClosesAtOnceWhenTold) {
    show(true);
    View* overlay = popover->overlayView();
    ASSERT_NE(overlay, nullptr);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1);  // the model value at once
    EXPECT_DOUBLE_EQ(overlay->presentationAlpha(), 0);
    fingers.wait(Popover::kFadeDuration / 2);
    EXPECT_NEAR(overlay->presentationAlpha(), 0.5, 1e-6);
    fingers.wait(Popover::kFadeDuration);
    EXPECT_DOUBLE_EQ(overlay->presentationAlpha(), 1);

    popover->dismissPopoverAnimated(false);
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_TRUE(window.overlays().empty());
    EXPECT_EQ(content->view()->window(), nullptr);
    EXPECT_EQ(delegate.dismissed, 0);  // told only of outside touches

    // An animated close takes no touches while it fades, then leaves the window.
    show();
    popover->dismissPopoverAnimated(true);
    EXPECT_FALSE(popover->isPopoverVisible());
    fingers.tap({60, 120});
    EXPECT_EQ(underTaps, 1);
    fingers.wait(Popover::kFadeDuration * 2);
    EXPECT_TRUE(window.overlays().empty());
}

// Where the bubble goes for an anchor: on the screen, away from the anchor by the arrow, the arrow's tip
// level with the anchor's middle where the bubble's edge allows.
TEST_F(UiPopoverTest, BubblePointsItsArrowAtTheAnchorInTheAllowedDirection) {
    struct Case {
        Rect anchor;
        unsigned allowed;
        PopoverArrowDirection expected;
    };
    const Case cases[] = {
        {{100, 400, 120, 10}, PopoverArrowDirectionAny, PopoverArrowDirectionDown},   // near the bottom: above it
        {{100, 40, 120, 10}, PopoverArrowDirectionAny, PopoverArrowDirectionUp},      // near the top: below it
        {{100, 200, 120, 10}, PopoverArrowDirectionDown, PopoverArrowDirectionDown},  // only down allowed
        {{10, 200, 20, 20}, PopoverArrowDirectionLeft | PopoverArrowDirectionRight, PopoverArrowDirectionLeft},
        {{290, 200, 20, 20}, PopoverArrowDirectionLeft | PopoverArrowDirectionRight, PopoverArrowDirectionRight},
    };
    for (const Case& c : cases) {
        popover->presentPopoverFromRect(c.anchor, main.get(), c.allowed, false);
        SCOPED_TRACE(c.anchor.minX());
        EXPECT_EQ(popover->popoverArrowDirection(), c.expected);
        Rect b = popover->bubbleFrame();
        EXPECT_EQ(b.size.width, 200 + 2 * Popover::kContentInset);
        switch (c.expected) {
            case PopoverArrowDirectionDown: EXPECT_DOUBLE_EQ(b.maxY(), c.anchor.minY() - Popover::kArrowLength); break;
            case PopoverArrowDirectionUp: EXPECT_DOUBLE_EQ(b.minY(), c.anchor.maxY() + Popover::kArrowLength); break;
            case PopoverArrowDirectionLeft: EXPECT_DOUBLE_EQ(b.minX(), c.anchor.maxX() + Popover::kArrowLength); break;
            default: EXPECT_DOUBLE_EQ(b.maxX(), c.anchor.minX() - Popover::kArrowLength); break;
        }
        if (c.expected == PopoverArrowDirectionUp || c.expected == PopoverArrowDirectionDown) {
            EXPECT_GE(b.minX(), 0);
            EXPECT_LE(b.maxX(), 320);
        } else {
            EXPECT_NEAR(b.midY(), c.anchor.midY(), 1e-9);
        }
        // The content sits inside the bubble.
        Rect cf = popover->contentFrame();
        EXPECT_EQ(cf.intersection(b), cf);
    }
    // Shown from a view that is not on screen: nothing happens.
    popover->dismissPopoverAnimated(false);
    auto offscreen = std::make_shared<View>(Rect{0, 0, 10, 10});
    popover->presentPopoverFromRect({0, 0, 10, 10}, offscreen.get(), PopoverArrowDirectionAny, false);
    EXPECT_FALSE(popover->isPopoverVisible());
}

// Controls placed beyond the screen's width open popovers from anchors out there (a strip at the bottom of the
// screen, as the effects' control strip stands): the bubble comes inside the window, and its content works.
TEST_F(UiPopoverTest, AnAnchorBeyondTheWindowGivesABubbleInsideIt) {
    auto strip = std::make_shared<View>(Rect{0, 419, 320, 70});
    main->addSubview(strip);
    struct Case {
        Rect anchor;  // in the strip
        Size content;
        unsigned allowed;
    };
    const Case cases[] = {
        {{780, -5, 200, 10}, {320, 410}, PopoverArrowDirectionAny},   // a colour popover
        {{750, 5, 200, 10}, {320, 320}, PopoverArrowDirectionDown},   // a photo picker, arrow down
        {{340, 0, 130, 200}, {130, 200}, PopoverArrowDirectionAny},   // the preset chooser
        {{-500, 300, 20, 20}, {200, 40}, PopoverArrowDirectionLeft},  // left of and below the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor.minX());
        popover->setPopoverContentSize(c.content);
        contentButton->setFrame({0, 0, c.content.width, c.content.height});
        popover->presentPopoverFromRect(c.anchor, strip.get(), c.allowed, false);
        ASSERT_TRUE(popover->isPopoverVisible());
        const Rect content = popover->contentFrame();
        EXPECT_EQ(content.intersection(window.bounds()), content);
        const Rect bubble = popover->bubbleFrame();
        EXPECT_GE(bubble.minY(), 0);
        EXPECT_LE(bubble.maxY(), 480);
        contentTaps = 0;
        fingers.tap(content.center());
        fingers.wait(0.5);
        EXPECT_EQ(contentTaps, 1);
        popover->dismissPopoverAnimated(false);
    }
}

}  // namespace
}  // namespace vl
