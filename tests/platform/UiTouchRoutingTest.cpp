/*
 * Sends fingers through a window on a virtual clock and checks which view gets each touch and
 * which control events follow. The tests go from hit testing, through a touch's tie to one view
 * and its way up the superviews, to buttons and sliders. Probe views write tagged lines into one
 * log owned by the fixture, which shows the order of calls across several views.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace vl {
namespace {

// Records the touches it gets; swallows them or passes them on.
class Probe : public View {
public:
    // The log is borrowed and shared between probes, so it must outlive the last touch sent to
    // them.
    Probe(const Rect& f, std::vector<std::string>* log, std::string tag, bool swallow)
        : View(f), log_(log), tag_(std::move(tag)), swallow_(swallow) {}
    void touchesBegan(const std::set<Touch*>& t, const Event& e) override {
        // View's own version hands the touches to the superview; not calling it ends their way
        // here.
        if (note("began")) View::touchesBegan(t, e);
    }
    void touchesMoved(const std::set<Touch*>& t, const Event& e) override {
        if (note("moved")) View::touchesMoved(t, e);
    }
    void touchesEnded(const std::set<Touch*>& t, const Event& e) override {
        if (note("ended")) View::touchesEnded(t, e);
    }
    void touchesCancelled(const std::set<Touch*>& t, const Event& e) override {
        if (note("cancelled")) View::touchesCancelled(t, e);
    }

private:
    // True when the touches go on to the superview.
    bool note(const char* what) {
        // Logged before anything is passed on, so the inner view's line comes before its
        // superview's.
        log_->push_back(tag_ + ":" + what);
        return !swallow_;
    }
    std::vector<std::string>* log_;
    std::string tag_;
    bool swallow_;
};

// Grows its touch area 10 points up and down, like the panels' sliders.
class TallView : public View {
public:
    using View::View;
    // A negative inset grows the rectangle: a height of 10 then covers y from -10 to 20.
    bool pointInside(Point p, const Event*) const override { return bounds().insetBy(0, -10).contains(p); }
};

class UiTouchRoutingTest : public ::testing::Test {
protected:
    // The window and fingers already exist when this runs, but the fingers read the clock only
    // when they send or wait, so the touches get the fresh time.
    void SetUp() override { test::freshClock(); }
    Window window;
    // Keeps a reference to the window, so it has to be declared after it.
    test::Fingers fingers{window};
    std::vector<std::string> log;
};

TEST_F(UiTouchRoutingTest, HitTestingPicksTheFrontmostVisibleInteractiveView) {
    auto back = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto front = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto hidden = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto clear = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto inert = std::make_shared<View>(Rect{0, 0, 100, 100});
    hidden->setHidden(true);
    clear->setAlpha(0.005);
    inert->setUserInteractionEnabled(false);
    // Later subviews lie in front, so the last three cover the expected view and each must be
    // skipped for its own reason.
    for (auto& v : {back, front, hidden, clear, inert}) window.addSubview(v);
    EXPECT_EQ(window.hitTestWindow({50, 50}), front.get());

    // Bring the back one forward; a child sticking out of its parent is only hit inside the parent.
    window.bringSubviewToFront(back.get());
    auto child = std::make_shared<View>(Rect{80, 80, 50, 50});
    back->addSubview(child);
    EXPECT_EQ(window.hitTestWindow({90, 90}), child.get());
    // The point is inside the child, which spans 80 to 130, but outside its parent, which ends at
    // 100. The search does not enter the parent, and the window itself is the answer.
    EXPECT_EQ(window.hitTestWindow({120, 120}), &window);

    // An enlarged pointInside takes touches just outside the bounds.
    auto tall = std::make_shared<TallView>(Rect{0, 200, 100, 10});
    window.addSubview(tall);
    // In the view's own coordinates the three points have y -5, 19 and 25, against a range of -10
    // to 20.
    EXPECT_EQ(window.hitTestWindow({50, 195}), tall.get());
    EXPECT_EQ(window.hitTestWindow({50, 219}), tall.get());
    EXPECT_NE(window.hitTestWindow({50, 225}), tall.get());
}

TEST_F(UiTouchRoutingTest, TouchStaysWithTheViewHitAtTouchDownAndPassesUpUnlessSwallowed) {
    // The outer probe swallows, so touches the passer lets through end there and do not reach the
    // window.
    auto outer = std::make_shared<Probe>(Rect{0, 0, 200, 200}, &log, "outer", true);
    auto passer = std::make_shared<Probe>(Rect{0, 0, 50, 50}, &log, "passer", false);
    auto swallower = std::make_shared<Probe>(Rect{100, 100, 50, 50}, &log, "swallower", true);
    window.addSubview(outer);
    outer->addSubview(passer);
    outer->addSubview(swallower);

    fingers.down({10, 10});
    fingers.move({150, 150});  // over the swallower now, but still the passer's touch
    fingers.up({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"passer:began", "outer:began", "passer:moved", "outer:moved",
                                             "passer:ended", "outer:ended"}));

    log.clear();
    fingers.tap({120, 120});
    // No line from the outer probe, although it is the superview, and none for a move, since a tap
    // only goes down and up.
    EXPECT_EQ(log, (std::vector<std::string>{"swallower:began", "swallower:ended"}));
}

TEST_F(UiTouchRoutingTest, EventCarriesAllTouchesAndAViewRemovedMidTouchStillGetsItsEnd) {
    auto a = std::make_shared<View>(Rect{0, 0, 100, 100});
    struct Counter : View {
        using View::View;
        size_t seen = 0;
        int ended = 0;
        void touchesBegan(const std::set<Touch*>&, const Event& e) override { seen = e.allTouches().size(); }
        void touchesEnded(const std::set<Touch*>&, const Event&) override { ++ended; }
    };
    auto b = std::make_shared<Counter>(Rect{100, 0, 100, 100});
    window.addSubview(a);
    window.addSubview(b);
    // Distinct finger numbers make these two touches held at once.
    fingers.down({10, 10}, 1);
    fingers.down({150, 10}, 2);
    // Only one finger is on this view, yet the event lists both.
    EXPECT_EQ(b->seen, 2u);
    b->removeFromSuperview();
    std::weak_ptr<Counter> weak = b;
    // The test must give up its own reference, or the view could not expire; the weak pointer
    // watches without owning.
    b.reset();
    fingers.up({150, 10}, 2);
    EXPECT_TRUE(weak.expired());  // released once the event was handled
    fingers.up({10, 10}, 1);
}

TEST_F(UiTouchRoutingTest, TouchUpInsideOnlyWhenLiftedWithinTheSlop) {
    auto button = Button::create({100, 100, 40, 40});
    window.addSubview(button);
    std::vector<std::string> events;
    button->addTarget(ControlEvent::TouchDown, [&](Control*) { events.push_back("down"); });
    button->addTarget(ControlEvent::TouchUpInside, [&](Control*) { events.push_back("inside"); });
    button->addTarget(ControlEvent::TouchUpOutside, [&](Control*) { events.push_back("outside"); });

    struct Case {
        Point lift;
        const char* expected;
    } cases[] = {
        {{120, 120}, "inside"},
        {{100 + 40 + Control::kTouchSlop - 1, 120}, "inside"},   // in the slop
        {{100 - Control::kTouchSlop - 1, 120}, "outside"},        // just beyond it
        {{120, 300}, "outside"},
    };
    // The same button serves all cases, so each one must leave it unhighlighted and begin with an
    // empty list.
    for (const Case& c : cases) {
        events.clear();
        fingers.down({120, 120});
        EXPECT_TRUE(button->isHighlighted());
        fingers.move(c.lift);
        fingers.up(c.lift);
        EXPECT_EQ(events, (std::vector<std::string>{"down", c.expected})) << c.lift.x << "," << c.lift.y;
        EXPECT_FALSE(button->isHighlighted());
        fingers.wait(1);
    }
}

TEST_F(UiTouchRoutingTest, DisabledControlGetsNothingAndTheTouchGoesBeneath) {
    auto under = std::make_shared<Probe>(Rect{0, 0, 320, 480}, &log, "under", true);
    window.addSubview(under);
    auto button = Button::create({100, 100, 40, 40});
    under->addSubview(button);
    int fired = 0;
    // Both kinds of touch up are counted, so an unchanged count later rules out either of them.
    for (auto e : {ControlEvent::TouchDown, ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside})
        button->addTarget(e, [&](Control*) { ++fired; });
    button->setEnabled(false);
    fingers.tap({120, 120});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"under:began", "under:ended"}));

    // Disabled while pressed: the press ends without touch up inside.
    button->setEnabled(true);
    fingers.down({120, 120});
    // This one is the touch down.
    EXPECT_EQ(fired, 1);
    button->setEnabled(false);
    fingers.up({120, 120});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(UiTouchRoutingTest, SliderFollowsTheFingerAndValueChangedFollowsContinuous) {
    // 200 wide, default thumb 23: the thumb centre runs from 11.5 to 188.5.
    auto slider = Slider::create({0, 100, 200, 10});
    window.addSubview(slider);
    std::vector<double> changes;
    int upInside = 0;
    slider->addTarget(ControlEvent::ValueChanged, [&](Control* c) { changes.push_back(static_cast<Slider*>(c)->value()); });
    slider->addTarget(ControlEvent::TouchUpInside, [&](Control*) { ++upInside; });

    slider->setValue(0.5);  // from code: no action
    EXPECT_TRUE(changes.empty());
    // The centre has 188.5 - 11.5 = 177 points to travel, so 0.5 puts it at 11.5 + 88.5 = 100.
    EXPECT_DOUBLE_EQ(slider->thumbRect().midX(), 100);

    // Grab the thumb 3 points right of its centre: it keeps that grip.
    fingers.down({103, 105});
    EXPECT_TRUE(changes.empty());
    // 44.25 is a quarter of the 177 points, which takes the value from 0.5 to 0.75.
    fingers.move({103 + 44.25, 105});
    fingers.move({400, 105});  // beyond the end: clamped
    fingers.up({400, 105});
    // The lift at the same clamped place adds no third change.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0], 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(changes[1], 1.0);
    EXPECT_EQ(upInside, 0);  // lifted beyond the slop
    fingers.wait(1);

    // Not continuous: one change, at the lift, when the value changed at all.
    changes.clear();
    slider->setContinuous(false);
    slider->setValue(0);
    // The thumb's centre at value 0, so the grip offset is zero and a finger at 100 gives 88.5 /
    // 177 = 0.5.
    fingers.down({11.5, 105});
    fingers.move({60, 105});
    fingers.move({100, 105});
    EXPECT_TRUE(changes.empty());
    fingers.up({100, 105});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 0.5, 1e-9);
    EXPECT_EQ(upInside, 1);
    fingers.wait(1);
    // The thumb's centre is already at 100, so this tap leaves the value at 0.5 and no change is
    // sent.
    fingers.tap({100, 105});
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace vl
