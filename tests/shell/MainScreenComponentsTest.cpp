// The main screen answers the turned toolbar's choice and the image segments' taps.

#include "MainScreenFixture.h"

#include "effects/SliderAdjustments.h"
#include "effects/Input.h"
#include "platform/ui/Button.h"
#include "shell/PLSegmentView.h"
#include "shell/ToolbarView.h"

namespace vl::test {
namespace {

// Wires a toolbar to the screen by hand and goes through a real tap, so the path checked runs from
// touch to table row to delegate to renderer.
TEST_F(MainScreenTest, AChoiceOnTheTurnedToolbarMakesThatEffectCurrent) {
    auto toolbar = ToolbarView::create({0, 0, 1280, 45});
    toolbar->setDelegate(screen);
    screen->view()->addSubview(toolbar);
    toolbar->setMode(5);
    toolbar->show();
    // Runs the clock a little past the show animation, so the toolbar stands at its final place
    // when the tap's point is worked out.
    RunLoop::main().advance(ToolbarView::kDuration + 0.1);
    // "ENHANCER" is the second row, right after "INPUT".
    const double input = toolbar->tableViewHeightForRowAtIndexPath(toolbar->tableView(), IndexPath::forRow(0));
    const double enhancer = toolbar->tableViewHeightForRowAtIndexPath(toolbar->tableView(), IndexPath::forRow(1));
    // The rows of the turned table run along x, so row heights add up to a horizontal distance.
    // With heights of 60 and 80, x would be 4 + 60 + 40 = 104, the middle of the second row; y =
    // 22 is about half of the bar's 45 points.
    tap(Point{4 + input + enhancer / 2, 22});
    EXPECT_EQ(screen->detailItem(), "ENHANCER");
    EXPECT_NE(dynamic_cast<Enhancer*>(r->currentEffect()), nullptr);
    EXPECT_EQ(menu->numberOfItems(), 0);  // the effect menu is left alone
}

TEST_F(MainScreenTest, ATappedSegmentOpensTheGroupAfterItsIndexAndLeavesTheGroupButtonsAlone) {
    auto segments = PLSegmentView::create({0, 200, 320, 44});
    segments->setDelegate(screen);
    segments->setupCellsByImagesName({"efec.png", "sty.png", "cl.png", "ads.png"},
                                     {"efec_s.png", "sty_s.png", "cl_s.png", "ads_s.png"}, {47, 0});
    screen->view()->addSubview(segments);
    // Segment indexes start at 0 and groups at 1, so cell 2 opens group 3.
    tap(segments->cells()[2].get());
    ASSERT_TRUE(screen->items().has_value());
    EXPECT_EQ(screen->items()->size(), 16u);  // the colour group
    EXPECT_EQ(menu->selectedItemIndex(), 0);
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    for (int group = 1; group <= 4; ++group) EXPECT_FALSE(screen->groupButton(group)->isSelected()) << group;
}

}  // namespace
}  // namespace vl::test
