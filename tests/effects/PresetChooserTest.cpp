// The preset chooser on screen: row labels, what a touched row tells the effect, the selected row's look,
// cell reuse while scrolling, and the chooser inside an effect's preset popover.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effects/MultiProgramUI.h"
#include "effects/PresetLists.h"
#include "effects/TextureCell.h"
#include "effects/TextureTableController.h"
#include "platform/UiTouch.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

// Drives the preset chooser with simulated taps in a window and checks what reaches its delegate
// and what the cells show. The first fixture puts a bare chooser on the window and records the
// delegate calls as text, "mode 2" or "texture new1.png", in the order they arrive. The second
// opens the chooser in the popover of a real effect, which is then the delegate itself, and reads
// the effect's mode. In both, a row has to be scrolled into view and laid out before it is tapped
// or its cell is asked for, since rows off the screen have no cell.
struct RecordingDelegate : PresetChooserDelegate {
    void modePicked(const std::string& text) override { calls.push_back("mode " + text); }
    void texturePicked(const std::string& file) override { calls.push_back("texture " + file); }
    std::vector<std::string> calls;
};

class PresetChooserTest : public ::testing::Test {
protected:
    void SetUp() override { test::freshClock(); }

    // The chooser's table at the popover's size, on the window.
    TableView* show(const std::string& list) {
        // Each call replaces the chooser, but the window still holds the previous view. Tests that
        // loop over lists therefore remove the old view before calling again, or the tables would
        // pile up at the same place.
        chooser = TextureTableController::create(list, &delegate);
        chooser->view()->setFrame({0, 0, 130, 200});
        window.addSubview(chooser->viewPtr());
        window.layoutIfNeeded();
        // Lays out the table itself after the window, so that its cells exist when the caller gets
        // it.
        chooser->tableView()->layoutIfNeeded();
        return chooser->tableView();
    }
    // Null when the row has no cell at the moment, which is normal for a row scrolled out of
    // sight.
    TextureCell* cellAt(int row) {
        return dynamic_cast<TextureCell*>(chooser->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row)));
    }
    // Scrolls the row to the top and taps its middle.
    void tapRow(int row) {
        // The scroll is not animated, so one layout brings the table to its final position. The
        // middle of the row is then converted from that actual position into window coordinates,
        // which is what the fingers take.
        TableView* table = chooser->tableView();
        table->scrollToRowAtIndexPath(IndexPath::forRow(row), TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        Rect r = table->rectForRowAtIndexPath(IndexPath::forRow(row));
        fingers.tap(table->convertPointToView({r.midX(), r.midY()}, nullptr));
    }

    // Members are destroyed in reverse order: the chooser is released before the delegate it
    // points to, and the fingers before the window they were built on.
    Window window;
    test::Fingers fingers{window};
    RecordingDelegate delegate;
    std::shared_ptr<TextureTableController> chooser;
};

TEST_F(PresetChooserTest, RowsAreLabelledByNumberOrBlendName) {
    struct Case {
        const char* list;
        int row;
        const char* label;
    };
    // Labels count from 1 and end with the list's length, so row 9 of "lomo" reads "10 / 10";
    // "blend" shows the blend name instead.
    const Case cases[] = {
        {"lomo", 0, "1 / 10"},    {"lomo", 9, "10 / 10"},   {"textures", 0, "1 / 31"},
        {"blend", 0, "Normal"},   {"blend", 8, "Substract"}, {"blend", 24, "Phoenix"},
        {"flip", 1, "2 / 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.row));
        TableView* table = show(c.list);
        EXPECT_EQ(chooser->numberOfSectionsInTableView(table), 1);
        ASSERT_EQ(table->numberOfRowsInSection(0), static_cast<int>(PresetLists::filesFor(c.list).size()));
        EXPECT_EQ(chooser->tableViewHeightForRowAtIndexPath(table, IndexPath::forRow(c.row)), 130.0);
        // Row 9 starts 9 * 130 = 1170 points down, far below the 200 points on show, so without
        // the scroll it would have no cell.
        table->scrollToRowAtIndexPath(IndexPath::forRow(c.row), TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        TextureCell* cell = cellAt(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->label()->text(), c.label);
        // The same text is drawn by two labels; both have to be filled, or the shadow would show
        // another row's text.
        EXPECT_EQ(cell->shadowLabel()->text(), c.label);
        EXPECT_EQ(cell->file(), PresetLists::filesFor(c.list)[c.row]);
        ASSERT_NE(cell->thumbnailView()->image(), nullptr);
        // A margin of 5 points on each side of a 130-point square row leaves 120 for the picture.
        // The selection frame shows in that margin.
        EXPECT_EQ(cell->thumbnailView()->frame(), (Rect{5, 5, 120, 120}));
        chooser->viewPtr()->removeFromSuperview();
    }
}

TEST_F(PresetChooserTest, TouchedRowTellsTheEffectItsNumberOrTextureFile) {
    struct Case {
        const char* list;
        int row;
        const char* sent;
    };
    // The number sent counts from 0, unlike the label: "lomo" row 2 reads "3 / 10" but sends "mode
    // 2". "flip" row 0 is already selected when tapped and must still be sent.
    const Case cases[] = {
        {"lomo", 2, "mode 2"},          {"blend", 8, "mode 8"},          {"flip", 0, "mode 0"},
        {"colorc", 29, "mode 29"},      {"textures", 5, "texture new1.png"}, {"glass", 5, "texture mv7.jpg"},
        {"b2b", 1, "mode 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.row));
        delegate.calls.clear();
        show(c.list);
        tapRow(c.row);
        // Compares the whole record, so a second call, or a mode sent along with a texture, fails
        // too.
        EXPECT_EQ(delegate.calls, std::vector<std::string>{c.sent});
        EXPECT_EQ(chooser->tableView()->indexPathForSelectedRow(), IndexPath::forRow(c.row));
        chooser->viewPtr()->removeFromSuperview();
    }
}

TEST_F(PresetChooserTest, RowZeroStartsSelectedWithoutTellingAnyone) {
    TableView* table = show("lomo");
    // This selection is made by the chooser, not by a touch, and so must not reach the delegate:
    // an effect would otherwise be told a mode nobody picked.
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(0));
    EXPECT_TRUE(cellAt(0)->isSelected());
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(table->separatorStyle(), TableViewSeparatorStyle::None);
    EXPECT_FALSE(chooser->clearsSelectionOnViewWillAppear());
    EXPECT_NE(table->backgroundPattern(), nullptr);

    // The selection survives the popover hiding and showing again.
    tapRow(3);
    // Stands for the popover showing again. Row 3 stays selected only as long as the controller
    // does not clear its selection on appearing.
    chooser->viewWillAppear(false);
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(3));
}

TEST_F(PresetChooserTest, UnknownListGivesAnEmptyTableWithNothingSelected) {
    for (const char* name : {"nada", "Lomo"}) {
        SCOPED_TRACE(name);
        TableView* table = show(name);
        EXPECT_EQ(table->numberOfRowsInSection(0), 0);
        // With no rows there is no row 0 to select, so the initial selection has to be skipped.
        EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
        EXPECT_TRUE(table->visibleCells().empty());
        // The middle of the 130 x 200 table, where a row would be if there were one.
        fingers.tap({65, 100});
        EXPECT_TRUE(delegate.calls.empty());
        chooser->viewPtr()->removeFromSuperview();
    }
}

// The selected row shows the frame image and its label in blue-grey; other rows show neither.
TEST_F(PresetChooserTest, SelectedRowShowsTheFrameAndTheHighlightedLabel) {
    show("lomo");
    tapRow(1);
    // tapRow left row 1 at the top. Back at offset 0, row 0 fills points 0 to 130 and row 1 shows
    // from 130 to 200, so both have cells and appear in the snapshot.
    chooser->tableView()->setContentOffset({0, 0});
    chooser->tableView()->layoutIfNeeded();
    TextureCell* selected = cellAt(1);
    TextureCell* other = cellAt(0);
    ASSERT_TRUE(selected && other);
    EXPECT_TRUE(selected->isSelected());
    EXPECT_FALSE(other->isSelected());
    EXPECT_TRUE(selected->label()->isHighlighted());
    EXPECT_FALSE(other->label()->isHighlighted());
    const Color blueGrey = selected->label()->highlightedTextColor();
    EXPECT_NEAR(blueGrey.r, 99 / 255.0, 1e-6);
    EXPECT_NEAR(blueGrey.g, 151 / 255.0, 1e-6);
    EXPECT_NEAR(blueGrey.b, 169 / 255.0, 1e-6);
    auto* frame = dynamic_cast<ImageView*>(selected->selectedBackgroundView());
    ASSERT_NE(frame, nullptr);
    // Compares image pointers, so it relies on the cache handing out the same object for the same
    // name.
    EXPECT_EQ(frame->image(), ImageCache::uiImage("border.png"));

    // On screen: the frame's opaque edge shows in the selected row's margin, not in the other's.
    ImagePtr border = ImageCache::uiImage("border.png");
    ASSERT_NE(border, nullptr);
    // Looks along the middle line of the frame image for the first fully opaque pixel from the
    // left. A translucent one would be mixed with what lies behind it and could not be compared
    // with the screen.
    const int by = border->pixelHeight() / 2;
    int bx = 0;
    while (bx < 10 && border->pixel(bx, by)[3] != 255) ++bx;
    ASSERT_LT(bx, 10) << "the frame image has no opaque left edge";
    ImagePtr shot = window.snapshot();
    const double scale = window.scale();
    // Turns the row's top left corner from points into snapshot pixels, then adds bx and by
    // unscaled, which takes one pixel of the frame image as one pixel on screen. The result points
    // into shot, so shot has to stay alive while it is used.
    auto at = [&](int row) {
        Rect r = chooser->tableView()->rectForRowAtIndexPath(IndexPath::forRow(row));
        Point p = chooser->tableView()->convertPointToView({r.minX(), r.minY()}, nullptr);
        return shot->pixel(static_cast<int>(p.x * scale) + bx, static_cast<int>(p.y * scale) + by);
    };
    const uint8_t* want = border->pixel(bx, by);
    const uint8_t* sel = at(1);
    const uint8_t* plain = at(0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sel[k], want[k], 2) << "channel " << k;
    int diff = 0;
    for (int k = 0; k < 3; ++k) diff += std::abs(plain[k] - want[k]);
    // A pixel within the tolerance of 2 on three channels differs by at most 6 in sum, so more
    // than 6 means that it could not have passed as the frame.
    EXPECT_GT(diff, 6) << "the unselected row shows the frame too";
}

TEST_F(PresetChooserTest, ScrollingReusesCellsAndRefillsThem) {
    TableView* table = show("colora");
    const auto& files = chooser->textures();
    ASSERT_EQ(files.size(), 30u);
    // Holds the addresses of the cells seen, just to count them; without reuse it would grow to
    // 30.
    std::set<TableViewCell*> made;
    // Thirty rows of 130 points less the 200 on show give 3700, which is 100 steps of 37, so the
    // loop ends exactly at the bottom. A step is much shorter than a row, so no row is skipped.
    const double bottom = table->maximumContentOffset().y;
    for (double y = 0; y <= bottom; y += 37) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
        for (int row = 0; row < 30; ++row) {
            TextureCell* cell = cellAt(row);
            if (!cell) continue;
            made.insert(cell);
            ASSERT_EQ(cell->file(), files[row]) << "at offset " << y;
            ASSERT_EQ(cell->label()->text(), std::to_string(row + 1) + " / 30");
            // Only row 0 was ever selected; a cell reused from it must not keep that look.
            EXPECT_EQ(cell->isSelected(), row == 0) << "row " << row;
            // The label's highlight is a state of its own beside the cell's selection, so reuse
            // has to reset both.
            EXPECT_EQ(cell->label()->isHighlighted(), row == 0) << "row " << row;
        }
    }
    // 200 points show at most three 130-point rows at a time.
    EXPECT_LE(made.size(), 5u);
}

// The chooser inside an effect: the popover's content, at 130 x 200, telling the effect its mode.
class PresetPopoverTest : public test::GLTest {
protected:
    // The smallest effect that has a preset popover. The list name is set in the constructor
    // because the tests ask for the chooser right after bindUniforms.
    struct ListEffect : MultiProgramUI {
        explicit ListEffect(const char* list) {
            modesAmount = 1;
            presetName = list;
        }
    };
    void SetUp() override {
        test::GLTest::SetUp();
        test::freshClock();
        // The views are nested as window, mainView, glView, bar, so the bar's y of 300 lies at 342
        // in the window. The popover needs this chain to end up in the window where the fingers
        // tap.
        mainView = std::make_shared<View>(Rect{0, 0, 320, 480});
        glView = std::make_shared<View>(Rect{0, 42, 320, 416});
        bar = std::make_shared<View>(Rect{0, 300, 320, 70});
        window.addSubview(mainView);
        mainView->addSubview(glView);
        glView->addSubview(bar);
    }
    // Takes the chooser as an argument, since each effect here has its own; the conversion to
    // window coordinates also accounts for where the popover placed the table.
    void tapRow(TextureTableController* c, int row) {
        TableView* table = c->tableView();
        table->scrollToRowAtIndexPath(IndexPath::forRow(row), TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        Rect r = table->rectForRowAtIndexPath(IndexPath::forRow(row));
        fingers.tap(table->convertPointToView({r.midX(), r.midY()}, nullptr));
    }

    Window window;
    test::Fingers fingers{window};
    ViewPtr mainView, glView, bar;
};

TEST_F(PresetPopoverTest, RowTouchedInThePopoverSetsTheEffectsModeAndKeepsItShown) {
    ListEffect effect("lomo");
    effect.bindUniforms(bar.get());
    auto* chooser = dynamic_cast<TextureTableController*>(effect.presetChooser());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->listName(), "lomo");
    // The effect is its own chooser's delegate, so a touched row reaches it with nothing in
    // between.
    EXPECT_EQ(chooser->delegate(), &effect);
    EXPECT_EQ(chooser->contentSizeForViewInPopover(), (Size{130, 200}));

    effect.texturePopAction(effect.presetButton());
    // Gives the popover time to open before its frame is checked and a row is tapped.
    fingers.wait(1);
    ASSERT_TRUE(effect.presetPopover()->isPopoverVisible());
    EXPECT_EQ(chooser->view()->window(), &window);
    EXPECT_EQ(chooser->view()->frame().size, (Size{130, 200}));
    EXPECT_EQ(effect.currentMode(), 0.0f);

    tapRow(chooser, 6);
    // The mode is a float; small whole numbers are exact in it, so plain equality works.
    EXPECT_EQ(effect.currentMode(), 6.0f);
    EXPECT_TRUE(effect.presetPopover()->isPopoverVisible());
    EXPECT_TRUE(dynamic_cast<TextureCell*>(chooser->tableView()->cellForRowAtIndexPath(IndexPath::forRow(6)))
                    ->isSelected());
}

TEST_F(PresetPopoverTest, EachEffectHasItsOwnChooser) {
    ListEffect first("flip"), second("flip");
    first.bindUniforms(bar.get());
    second.bindUniforms(bar.get());
    auto* a = dynamic_cast<TextureTableController*>(first.presetChooser());
    auto* b = dynamic_cast<TextureTableController*>(second.presetChooser());
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);

    first.texturePopAction(first.presetButton());
    fingers.wait(1);
    // Only the first popover was opened. A shared chooser or delegate would show up below as a
    // mode of 1 in the second effect or a moved selection in its table.
    tapRow(a, 1);
    EXPECT_EQ(first.currentMode(), 1.0f);
    EXPECT_EQ(second.currentMode(), 0.0f);
    EXPECT_EQ(b->tableView()->indexPathForSelectedRow(), IndexPath::forRow(0));
}

}  // namespace
}  // namespace vl
