/*
 * Tests view animation, gesture recognisers and modal controllers on a clock that the tests move
 * by hand. An animated change sets the model values at once, while the presentation values follow
 * the clock; hit testing goes by the model. Touches enter through the window, which passes them to
 * views and to the recognisers on their ancestors, and a recogniser that begins can take the
 * touches away from the view. The waits sit just before or after a time limit, so their lengths
 * matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/PinchGestureRecognizer.h"
#include "platform/ui/RotationGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/ViewController.h"

namespace vl {
namespace {

class UiAnimationGestureTest : public ::testing::Test {
protected:
    void SetUp() override { test::freshClock(); }
    Window window;
    test::Fingers fingers{window};
};

TEST_F(UiAnimationGestureTest, ModelValuesChangeAtOnceAndDrawingFollowsTheClock) {
    auto drawer = std::make_shared<View>(Rect{0, 0, 100, 50});
    window.addSubview(drawer);
    bool done = false;
    // Both properties change in one block and so share one clock and one completion call.
    View::animate(0.3, AnimationCurve::EaseInOut, [&] {
        drawer->setFrame({200, 0, 100, 50});
        drawer->setAlpha(0);
    }, [&](bool) { done = true; });

    // Read back and hit testing use the new values straight away.
    EXPECT_EQ(drawer->frame(), (Rect{200, 0, 100, 50}));
    EXPECT_EQ(drawer->alpha(), 0);
    // The drawer is still drawn at the left edge, but its model frame already starts at x 200, so
    // this point falls through to the window.
    EXPECT_EQ(window.hitTestWindow({10, 10}), &window);
    EXPECT_EQ(drawer->presentationFrame(), (Rect{0, 0, 100, 50}));

    // Ease in/out is symmetric: half the time is half the way; a quarter is less than a quarter.
    fingers.wait(0.15);
    // Half of 0.3 seconds has passed: x is halfway from 0 to 200 and alpha halfway from 1 to 0.
    EXPECT_NEAR(drawer->presentationFrame().minX(), 100, 1e-9);
    EXPECT_NEAR(drawer->presentationAlpha(), 0.5, 1e-9);
    fingers.wait(0.075);
    // At 0.225 seconds three quarters of the time are gone. By symmetry the ease-out is then past
    // three quarters of the way, so x is beyond 150.
    EXPECT_GT(drawer->presentationFrame().minX(), 150);
    EXPECT_FALSE(done);
    // Brings the total to 0.325 seconds, just past the end, when the completion runs.
    fingers.wait(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(drawer->presentationFrame(), drawer->frame());

    // Interrupted: the new animation starts from what is on screen.
    View::animate(1.0, AnimationCurve::Linear, [&] { drawer->setFrame({0, 0, 100, 50}); });
    // Halfway from 200 back to 0 the drawer is seen at x 100. The next animation has to start
    // there; starting from the model value 0 would make it jump.
    fingers.wait(0.5);
    View::animate(1.0, AnimationCurve::Linear, [&] { drawer->setFrame({200, 0, 100, 50}); });
    EXPECT_NEAR(drawer->presentationFrame().minX(), 100, 1e-9);
}

// A screen built before it is put in its window (a drawer closed as it is made) shows no leftover of that
// animation on the first frame, whatever the clock.
TEST_F(UiAnimationGestureTest, AViewOnNoWindowTakesAnAnimatedChangeAtOnce) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 480});
    auto drawer = std::make_shared<View>(Rect{0, 300, 320, 400});
    screen->addSubview(drawer);
    View::animate(0.3, AnimationCurve::EaseInOut, [&] {
        drawer->setFrame({0, 480, 320, 50});
        drawer->setAlpha(0);
    });
    // The screen joins the window after the animated change, with no time passed, so any animation
    // still pending would show the old frame here.
    window.addSubview(screen);
    EXPECT_EQ(drawer->presentationFrame(), (Rect{0, 480, 320, 50}));
    EXPECT_EQ(drawer->presentationAlpha(), 0);
    // On the window, the next change animates as usual.
    View::animate(0.3, AnimationCurve::EaseInOut, [&] { drawer->setAlpha(1); });
    // The model alpha is already 1, but no time has passed, so drawing still starts from 0.
    EXPECT_EQ(drawer->presentationAlpha(), 0);
}

TEST_F(UiAnimationGestureTest, DoubleTapRecognisesOnTheSecondTapOnly) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 480});
    window.addSubview(screen);
    int recognised = 0;
    auto tap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer& r) {
        // The action may be called for other states too; counting Ended alone gives one count per
        // recognised double tap.
        if (r.state() == GestureState::Ended) ++recognised;
    });
    tap->setNumberOfTapsRequired(2);
    screen->addGestureRecognizer(tap);
    auto child = std::make_shared<View>(Rect{50, 50, 100, 100});  // the recogniser sees its subtree
    screen->addSubview(child);

    // This point lies in the child, while the recogniser sits on its parent.
    fingers.tap({100, 100});
    EXPECT_EQ(recognised, 0);
    fingers.wait(0.1);
    // 0.1 seconds later and about two points away is near enough in time and place to count as the
    // second tap.
    fingers.tap({102, 101});
    EXPECT_EQ(recognised, 1);

    // Too slow, or too far apart: two single taps.
    fingers.wait(1);
    // Three taps that make no pair: the second comes 0.5 seconds after the first, which is too
    // late, and the third is soon enough after the second but some 335 points away.
    fingers.tap({100, 100});
    fingers.wait(0.5);
    fingers.tap({100, 100});
    fingers.wait(0.1);
    fingers.tap({250, 400});
    EXPECT_EQ(recognised, 1);
    // Lets the last single tap lapse so that it cannot pair with the next one.
    fingers.wait(1);
    // And it works again afterwards.
    fingers.tap({10, 10});
    fingers.wait(0.1);
    fingers.tap({10, 10});
    EXPECT_EQ(recognised, 2);
}

TEST_F(UiAnimationGestureTest, PinchBeginsThenChangesThenEndsWithScaleRelativeToTheStart) {
    // Counts cancelled touches rather than calls, so two fingers count as 2 whether they are
    // cancelled together or one by one.
    struct Cancels : View {
        using View::View;
        int cancelled = 0;
        void touchesCancelled(const std::set<Touch*>& t, const Event&) override { cancelled += static_cast<int>(t.size()); }
    };
    auto screen = std::make_shared<Cancels>(Rect{0, 0, 320, 480});
    window.addSubview(screen);
    std::vector<std::pair<GestureState, double>> steps;
    auto pinch = std::make_shared<PinchGestureRecognizer>([&](GestureRecognizer& r) {
        // The cast holds because this action is given to the pinch recogniser alone. The scale is
        // stored at each call since it changes as the fingers move.
        steps.push_back({r.state(), static_cast<PinchGestureRecognizer&>(r).scale()});
    });
    int rotations = 0;
    auto rotation = std::make_shared<RotationGestureRecognizer>([&](GestureRecognizer&) { ++rotations; });
    screen->addGestureRecognizer(pinch);
    screen->addGestureRecognizer(rotation);

    // The fingers go from 100 to 200 points apart in four steps: 125, 150, 175, 200. Divided by
    // the starting 100 this gives scales 1.25, 1.5, 1.75 and 2.0. Four moves and the lift make
    // five calls.
    fingers.pinch({160, 240}, 100, 200, 4);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].first, GestureState::Began);
    EXPECT_NEAR(steps[0].second, 1.25, 1e-9);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(steps[i].first, GestureState::Changed);
    EXPECT_NEAR(steps[3].second, 2.0, 1e-9);
    EXPECT_EQ(steps[4].first, GestureState::Ended);
    EXPECT_EQ(screen->cancelled, 2);  // the view's touches were taken over by the pinch
    // The fingers spread without turning, so the rotation recogniser has nothing to report.
    EXPECT_EQ(rotations, 0);

    // A second pinch starts again from scale 1.
    steps.clear();
    fingers.wait(1);
    // From 200 to 100 in two steps, the first stops at 150, and 150 / 200 is 0.75. A scale carried
    // over from the first pinch would give another number.
    fingers.pinch({160, 240}, 200, 100, 2);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].first, GestureState::Began);
    EXPECT_NEAR(steps[0].second, 0.75, 1e-9);
}

TEST_F(UiAnimationGestureTest, TwoFingerGesturesFailOnAThirdFingerOrALiftBeforeTheyBegin) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 480});
    window.addSubview(screen);
    int actions = 0;
    auto pinch = std::make_shared<PinchGestureRecognizer>([&](GestureRecognizer&) { ++actions; });
    auto rotation = std::make_shared<RotationGestureRecognizer>([&](GestureRecognizer&) { ++actions; });
    screen->addGestureRecognizer(pinch);
    screen->addGestureRecognizer(rotation);
    // Sends one batch of touches stamped with the loop's present time, then runs what it set off.
    // The number in each input names the finger, so the same finger keeps its number from Began to
    // Ended.
    auto touches = [&](std::vector<TouchInput> inputs) {
        window.handleTouches(inputs, RunLoop::main().now());
        RunLoop::main().runPending();
    };

    // A third finger before either began: both fail, and the spread that follows does nothing.
    touches({{1, TouchPhase::Began, {100, 240}}, {2, TouchPhase::Began, {200, 240}}});
    touches({{3, TouchPhase::Began, {150, 300}}});
    EXPECT_EQ(pinch->state(), GestureState::Failed);
    EXPECT_EQ(rotation->state(), GestureState::Failed);
    // The two fingers go from 100 to about 234 points apart and turn by about 20 degrees, so
    // either recogniser would have had something to act on had it not failed.
    touches({{1, TouchPhase::Moved, {40, 200}}, {2, TouchPhase::Moved, {260, 280}}});
    // All three fingers are lifted, so the next gesture starts with none down.
    touches({{1, TouchPhase::Ended, {40, 200}},
             {2, TouchPhase::Ended, {260, 280}},
             {3, TouchPhase::Ended, {150, 300}}});
    EXPECT_EQ(actions, 0);

    // Two fingers lifted without moving: nothing began, so nothing is reported.
    fingers.pinch({160, 240}, 100, 100, 1);
    EXPECT_EQ(actions, 0);
}

TEST_F(UiAnimationGestureTest, ControlsKeepTheirPressAndLongPressNeedsItsDuration) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 480});
    window.addSubview(screen);
    auto button = Button::create({0, 0, 50, 50});
    screen->addSubview(button);
    int pressed = 0, longPresses = 0;
    button->addTarget(ControlEvent::TouchUpInside, [&](Control*) { ++pressed; });
    auto longPress = std::make_shared<LongPressGestureRecognizer>([&](GestureRecognizer& r) {
        // Began comes while the finger is still down; counting it alone leaves out the call at the
        // lift.
        if (r.state() == GestureState::Began) ++longPresses;
    });
    longPress->setMinimumPressDuration(3.0);
    screen->addGestureRecognizer(longPress);

    fingers.down({200, 200});
    // 2.9 and 3.1 seconds lie on either side of the 3.0 second limit, so only the second hold
    // counts.
    fingers.wait(2.9);
    fingers.up({200, 200});
    EXPECT_EQ(longPresses, 0);
    fingers.down({200, 200});
    fingers.wait(3.1);
    fingers.up({200, 200});
    EXPECT_EQ(longPresses, 1);

    // Held on a button for longer: the button still gets its touch up inside.
    fingers.down({25, 25});
    fingers.wait(3.5);
    fingers.up({25, 25});
    // 3.5 seconds would be enough for a long press, but the count stays at 1: the control keeps
    // the touch from the recogniser on its parent.
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(UiAnimationGestureTest, ModalControllerSlidesInThenAppearsAndSlidesOutThenLeaves) {
    // Both controllers write to one log, so the order of events between them can be checked as
    // well as the events of each.
    struct Screen : ViewController {
        std::vector<std::string>* log;
        explicit Screen(std::vector<std::string>* l) : log(l) {}
        void viewDidLoad() override { log->push_back("load"); }
        void viewDidAppear(bool animated) override { log->push_back(animated ? "appear-animated" : "appear"); }
        void viewDidDisappear(bool) override { log->push_back("disappear"); }
    };
    std::vector<std::string> log;
    auto root = std::make_shared<Screen>(&log);
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "appear"}));

    auto chooser = std::make_shared<Screen>(&log);
    log.clear();
    root->presentModalViewController(chooser, true);
    View* v = chooser->view();
    EXPECT_EQ(v->frame(), window.bounds());  // the model is there at once
    // The view is drawn from y 480 at first and slides up to its model frame.
    EXPECT_EQ(v->presentationFrame().minY(), 480);
    EXPECT_EQ(window.hitTestWindow({10, 10}), v);
    // The view is loaded at once, but viewDidAppear() waits for the end of the slide.
    EXPECT_EQ(log, (std::vector<std::string>{"load"}));
    // The extra hundredth carries the clock past the end of the slide, so the check does not hang
    // on exact equality.
    fingers.wait(ViewController::kModalDuration + 0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "appear-animated"}));

    log.clear();
    root->dismissModalViewController(true);
    // The link to the modal controller is cut at once, while its view stays in the window until
    // the slide is over and viewDidDisappear() is called.
    EXPECT_EQ(root->modalViewController(), nullptr);
    EXPECT_EQ(v->window(), &window);  // still sliding out
    fingers.wait(ViewController::kModalDuration + 0.01);
    EXPECT_EQ(v->window(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"disappear"}));
}

}  // namespace
}  // namespace vl
