// The shape-mask drawer's controls, event by event, and its positions.

#include <functional>
#include <optional>

#include "MaskPanelTestFixture.h"
#include "platform/ui/Label.h"

namespace vl::test {
namespace {

// What the drawer shows after an event; a missing slider value means "unchanged".
struct Controls {
    // The table rows fill these by position, so a new or moved field shifts the values in every
    // row. The first five mean add enabled, delete enabled, invert enabled, invert selected and
    // blur slider enabled.
    bool add, del, invertEnabled, invertSelected, slider;
    std::optional<double> sliderValue;
    bool showSelected, showMask, modeMask;
    int masks;
};

// One row of the table: run act, then compare the whole panel with expect. The rows share one
// drawer, so each starts from the state the row before it left.
struct Step {
    const char* event;
    std::function<void()> act;
    Controls expect;
    // False is checked as no new frame at all, true as at least one.
    bool recomposites;  // whether the drawer itself asked for a frame
};

// Only reads the panel, so it can run between an action and the check of its frame count. The
// checks are EXPECTs, so one run reports every control that differs, each tagged with the event.
void expectControls(MaskManagerView& panel, const Controls& c, const char* event) {
    SCOPED_TRACE(event);
    EXPECT_EQ(panel.addMaskButton()->isEnabled(), c.add);
    EXPECT_EQ(panel.deleteMaskButton()->isEnabled(), c.del);
    EXPECT_EQ(panel.modeMaskButton()->isEnabled(), c.invertEnabled);
    EXPECT_EQ(panel.modeMaskButton()->isSelected(), c.invertSelected);
    EXPECT_EQ(panel.blurSlider()->isEnabled(), c.slider);
    if (c.sliderValue) {
        // A blur that has been through the mask manager is a float: 0.8 comes back as about
        // 0.800000012 in a double. Narrowing both sides makes them agree.
        EXPECT_FLOAT_EQ(static_cast<float>(panel.blurSlider()->value()), static_cast<float>(*c.sliderValue));
    }
    EXPECT_EQ(panel.showMaskButton()->isSelected(), c.showSelected);
    EXPECT_EQ(panel.showMask(), c.showMask);
    EXPECT_EQ(panel.modeMask(), c.modeMask);
    EXPECT_EQ(panel.maskManager()->getMasksAmount(), c.masks);
}

TEST_F(DrawerTest, ShapePanelControlStatesFollowTheTable) {
    openPhoto(620, 464);
    MaskManagerView& p = *shape;
    MaskManager& m = *p.maskManager();
    // The centre of the view lies inside every mask while they all sit at the default place.
    const float centreX = 160, centreY = 208;
    // Setting the value moves only the slider; the ValueChanged event is what hands it to the
    // selected mask. Leaving the event out stands for a finger still down.
    auto setBlurByRelease = [&](double v) {
        p.blurSlider()->setValue(v);
        p.blurSlider()->sendActionsForControlEvent(ControlEvent::ValueChanged);
    };

    // A new mask becomes the selected one with blur 0.5, while earlier masks keep theirs. The
    // first is set to 0.8, the later adds bring the slider back to 0.5, and selecting the first
    // again must show 0.8. Deleting leaves nothing selected, which disables delete and the slider
    // and shows 0.5. Inserting or removing a row changes what the later ones must expect.
    const std::vector<Step> steps = {
        {"after opening a photo", [] {}, {true, false, false, false, false, 0.5, false, false, false, 0}, false},
        {"add, 1 mask", [&] { p.addMaskClicked(nullptr); },
         {true, true, true, false, true, 0.5, true, false, false, 1}, true},
        {"blur slider released at 0.8", [&] { setBlurByRelease(0.8); },
         {true, true, true, false, true, 0.8, true, false, false, 1}, true},
        {"add, 2 masks", [&] { p.addMaskClicked(nullptr); },
         {true, true, true, false, true, 0.5, true, false, false, 2}, true},
        {"add, 3 masks", [&] { p.addMaskClicked(nullptr); },
         {true, true, true, false, true, 0.5, true, false, false, 3}, true},
        {"add, 4 masks: add disabled", [&] { p.addMaskClicked(nullptr); },
         {false, true, true, false, true, 0.5, true, false, false, 4}, true},
        {"invert on", [&] { p.modeMaskClicked(nullptr); },
         {false, true, true, true, true, 0.5, true, false, true, 4}, true},
        {"delete, 3 left: none selected, add enabled again", [&] { p.deleteMaskClicked(nullptr); },
         {true, false, true, true, false, 0.5, true, false, true, 3}, true},
        {"a touch selects the first mask: its blur", [&] { m.selectMask(centreX, centreY, r->getZoomInView()); },
         {true, true, true, true, true, 0.8, true, false, true, 3}, false},
        {"delete, 2 left", [&] { p.deleteMaskClicked(nullptr); },
         {true, false, true, true, false, 0.5, true, false, true, 2}, true},
        {"select, delete, 1 left",
         [&] {
             // The previous delete left no selection, and deleting without one removes nothing, so
             // a mask has to be picked first.
             m.selectMask(centreX, centreY, r->getZoomInView());
             p.deleteMaskClicked(nullptr);
         },
         {true, false, true, true, false, 0.5, true, false, true, 1}, true},
        {"select, delete the last: invert and show cleared",
         [&] {
             // Invert has stayed on since the fourth mask, through three deletes; only removing
             // the last mask is expected to switch it off.
             m.selectMask(centreX, centreY, r->getZoomInView());
             p.deleteMaskClicked(nullptr);
         },
         {true, false, false, false, false, 0.5, false, false, false, 0}, true},
        {"add, invert, open, slider at 0.3 unreleased, then a new photo",
         [&] {
             p.addMaskClicked(nullptr);
             p.modeMaskClicked(nullptr);
             p.showMaskClicked(nullptr);
             // 0.3 differs from the 0.5 that every delete puts back, so a reset that wrote to the
             // slider would show.
             p.blurSlider()->setValue(0.3);
             openPhoto(300, 200);
         },
         // The reset leaves the slider's value as it was.
         {true, false, false, false, false, 0.3, false, false, false, 0}, true},
    };

    for (const Step& step : steps) {
        // Taken anew for each row, so frames from earlier rows do not count.
        const int before = presents();
        step.act();
        expectControls(p, step.expect, step.event);
        if (step.recomposites) {
            EXPECT_GT(presents(), before) << step.event;
        } else {
            EXPECT_EQ(presents(), before) << step.event;
        }
    }
}

TEST_F(DrawerTest, ShapePanelAtCreation) {
    // A panel of its own, separate from the fixture's, shows the state before a photo or a
    // renderer has touched it.
    auto fresh = MaskManagerView::create(Rect(0, 0, 320, 52));
    expectControls(*fresh, {true, false, false, false, false, 0.5, false, false, false, 0}, "creation");
    EXPECT_FALSE(fresh->isVisible());
    // The manager reports selections and deletions through this link. It lets the slider follow a
    // mask picked by a touch on the picture, where no method of the panel is called.
    EXPECT_EQ(fresh->maskManager()->delegate(), fresh.get());
    // Without a renderer the drawer only moves.
    fresh->hide();
    EXPECT_EQ(fresh->frame(), MaskManagerView::kClosedFrame);
    fresh->showMaskClicked(nullptr);
    EXPECT_EQ(fresh->frame(), MaskManagerView::kOpenFrame);
}

TEST_F(DrawerTest, ShapeDrawerOpensAnimatedClosesAtOnceAndResetsTheView) {
    openPhoto(620, 464);
    EXPECT_EQ(shape->frame(), MaskManagerView::kClosedFrame);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.7);
    // Zooms from 1 to 2 first, so the return to 1 on opening is a visible change.
    r->pinch(-1.0f);
    ASSERT_FLOAT_EQ(r->getZoomImage(), 2.0f);

    const int before = presents();
    shape->showMaskClicked(nullptr);
    EXPECT_TRUE(shape->showMask());
    EXPECT_TRUE(shape->isVisible());
    // The frame takes its final value at once; only the presentation frame below travels there
    // over time.
    EXPECT_EQ(shape->frame(), MaskManagerView::kOpenFrame);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.8);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_GT(presents(), before);
    // Drawing follows the 0.3 s animation.
    RunLoop::main().advance(0.15);
    EXPECT_GT(shape->presentationFrame().minX(), -268.0);
    EXPECT_LT(shape->presentationFrame().minX(), 0.0);
    // 0.15 + 0.2 = 0.35 s, just past the end of the animation.
    RunLoop::main().advance(0.2);
    EXPECT_EQ(shape->presentationFrame(), MaskManagerView::kOpenFrame);

    shape->showMaskClicked(nullptr);
    EXPECT_FALSE(shape->showMask());
    EXPECT_FALSE(shape->isVisible());
    EXPECT_EQ(shape->frame(), MaskManagerView::kClosedFrame);
    EXPECT_EQ(shape->presentationFrame(), MaskManagerView::kClosedFrame);  // no animation
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.7);

    // A new photo closes it at once, without a frame from the drawer, and leaves its alpha.
    shape->showMaskClicked(nullptr);
    // Lets the opening finish, so the drawer is drawn fully open when the reset has to close it in
    // one step.
    RunLoop::main().advance(0.4);
    shape->reset(300, 200);
    EXPECT_EQ(shape->presentationFrame(), MaskManagerView::kClosedFrame);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.8);
    EXPECT_FALSE(shape->showMask());
}

// Two renderer states are told apart here: getIsBrushMasking says whether touches paint and holds
// only while the brush drawer is open; getUsingBrushmasking says which kind of mask the composite
// uses, 1 for brush and 0 for shape. Opening a drawer switches the kind, closing one does not.
TEST_F(DrawerTest, OpeningEitherDrawerPushesTheOtherAwayAndSwitchesTheMaskKind) {
    openPhoto(620, 464);
    brush->showMaskClicked(nullptr);
    EXPECT_EQ(brush->frame(), BrushMaskManagerView::kOpenFrame);
    EXPECT_EQ(shape->frame(), MaskManagerView::kPushedFrame);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.7);
    EXPECT_TRUE(r->getIsBrushMasking());
    EXPECT_FLOAT_EQ(r->getUsingBrushmasking(), 1.0f);
    // Pushed away animates too.
    RunLoop::main().advance(0.15);
    EXPECT_GT(shape->presentationFrame().minX(), -280.0);
    RunLoop::main().advance(0.2);

    brush->showMaskClicked(nullptr);  // closed: the brush mask stays in the composite
    EXPECT_EQ(brush->frame(), BrushMaskManagerView::kClosedFrame);
    EXPECT_FALSE(r->getIsBrushMasking());
    EXPECT_FLOAT_EQ(r->getUsingBrushmasking(), 1.0f);

    // The shape drawer reopens from its pushed-away place, even while the brush drawer is open.
    brush->showMaskClicked(nullptr);
    EXPECT_TRUE(brush->isVisible());
    shape->showMaskClicked(nullptr);
    EXPECT_EQ(shape->frame(), MaskManagerView::kOpenFrame);
    EXPECT_TRUE(shape->showMask());
    EXPECT_EQ(brush->frame(), BrushMaskManagerView::kPushedFrame);
    EXPECT_FALSE(brush->isVisible());
    // The button toggles, so the pushed-away drawer must also count as closed, or its next click
    // would not open it.
    EXPECT_FALSE(brush->showMask());
    EXPECT_FALSE(r->getIsBrushMasking());
    EXPECT_FLOAT_EQ(r->getUsingBrushmasking(), 0.0f);

    shape->showMaskClicked(nullptr);
    EXPECT_FLOAT_EQ(r->getUsingBrushmasking(), 0.0f);
    // The brush drawer reopens from its pushed-away place and pushes the shape drawer from closed.
    brush->showMaskClicked(nullptr);
    EXPECT_EQ(brush->frame(), BrushMaskManagerView::kOpenFrame);
    EXPECT_EQ(shape->frame(), MaskManagerView::kPushedFrame);
}

TEST_F(DrawerTest, BlurSliderActsOnlyWhenTheFingerLifts) {
    openPhoto(620, 464);
    shape->addMaskClicked(nullptr);
    shape->showMaskClicked(nullptr);
    RunLoop::main().advance(0.4);
    MaskManager& m = *shape->maskManager();
    ASSERT_FLOAT_EQ(m.getSelectedBlur(), 0.5f);
    // The thumb's rectangle is in the slider's coordinates but touches are given in the view's. It
    // is read before the drag, because the thumb moves with the finger.
    const Rect thumb = shape->blurSlider()->convertRectToView(shape->blurSlider()->thumbRect(), view.get());
    const Point grip = thumb.center();

    const int before = presents();
    touch(TouchPhase::Began, grip);
    touch(TouchPhase::Moved, {grip.x + 30, grip.y});
    touch(TouchPhase::Moved, {grip.x + 50, grip.y});
    // Proves the drag really moved the thumb from 0.5, so the unchanged blur below is not just a
    // missed touch.
    EXPECT_GT(shape->blurSlider()->value(), 0.6);
    EXPECT_FLOAT_EQ(m.getSelectedBlur(), 0.5f);
    EXPECT_EQ(presents(), before);

    touch(TouchPhase::Ended, {grip.x + 50, grip.y});
    // Compared with the slider's own value, so the test does not depend on how many points the
    // track is long.
    EXPECT_FLOAT_EQ(m.getSelectedBlur(), static_cast<float>(shape->blurSlider()->value()));
    EXPECT_GT(presents(), before);
}

TEST_F(DrawerTest, DrawerSlidersHaveTheirCaptionAndTakeTouchesTenPointsBelowTheirTrack) {
    openPhoto(620, 464);
    shape->addMaskClicked(nullptr);  // the blur slider is enabled only with a mask selected
    struct Case {
        View* drawer;
        Slider* slider;
        const char* caption;
    };
    for (Case c : {Case{shape.get(), shape->blurSlider(), "Mask Blur"},
                   Case{brush.get(), brush->sizeSlider(), "Brush Size"}}) {
        const Rect f = c.slider->frame();
        // hitTest takes the drawer's own coordinates, so both drawers can be probed while closed.
        // 9 points below the slider is within its 10 point margin; 11 is outside and must fall
        // through to the drawer itself, not to a caption.
        View* hit = c.drawer->hitTest({f.center().x, f.maxY() + 9}, nullptr);
        EXPECT_EQ(hit, c.slider) << c.caption << " " << (hit ? hit->className() : "none");
        EXPECT_EQ(c.drawer->hitTest({f.center().x, f.maxY() + 11}, nullptr), c.drawer) << c.caption;

        // The black shadow label first, half a point right and 0.8 below the white one, both untouchable.
        std::vector<const Label*> labels;
        for (auto& v : c.drawer->subviews())
            if (auto* l = dynamic_cast<const Label*>(v.get()); l && l->text() == c.caption) labels.push_back(l);
        // Stops the test here if a caption is missing, since the lines below index both labels.
        ASSERT_EQ(labels.size(), 2u) << c.caption;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(labels[0]->frame(), (Rect{f.minX() + 0.5, f.minY() + 0.8, f.width(), 60})) << c.caption;
        EXPECT_EQ(labels[1]->frame(), (Rect{f.minX(), f.minY(), f.width(), 60})) << c.caption;
        EXPECT_EQ(labels[0]->textColor(), Color::black());
        EXPECT_EQ(labels[1]->textColor(), Color::white());
        for (const Label* l : labels) {
            EXPECT_EQ(l->fontName(), "NeutraText-Demi");
            EXPECT_EQ(l->fontSize(), 14);
            EXPECT_FALSE(l->isUserInteractionEnabled());
        }
    }
}

TEST_F(DrawerTest, ATouchOnTheDrawerBackgroundNeverReachesThePicture) {
    openPhoto(620, 464);
    shape->addMaskClicked(nullptr);
    shape->showMaskClicked(nullptr);
    RunLoop::main().advance(0.4);
    // Four floats per mask: centre x, centre y, radius, blur. Slots without a mask hold -1, so all
    // 16 can be compared.
    float start[16], after[16];
    shape->maskManager()->getMasks(start);

    // Under the slider's caption, inside the drawer: swallowed.
    const Point onDrawer = shape->convertPointToView({200, 40}, view.get());
    touch(TouchPhase::Began, onDrawer);
    // The same 40 points right and 40 up as the drag on the picture below; only the starting place
    // differs.
    touch(TouchPhase::Moved, {onDrawer.x + 40, onDrawer.y - 40});
    touch(TouchPhase::Ended, {onDrawer.x + 40, onDrawer.y - 40});
    shape->maskManager()->getMasks(after);
    // Copied into vectors because plain arrays would be compared by address.
    EXPECT_EQ(std::vector<float>(start, start + 16), std::vector<float>(after, after + 16));

    // The same drag on the picture moves the selected mask.
    touch(TouchPhase::Began, {160, 208});
    touch(TouchPhase::Moved, {200, 168});
    touch(TouchPhase::Ended, {200, 168});
    shape->maskManager()->getMasks(after);
    // At 2 pixels per point, 40 points are 80 pixels, about 80 / 620 = 0.13 of the width and 80 /
    // 464 = 0.17 of the height. Both values grow, as y counts upwards in the picture while the
    // finger's y falls from 208 to 168.
    EXPECT_GT(after[0], start[0]);
    EXPECT_GT(after[1], start[1]);
}

}  // namespace
}  // namespace vl::test
