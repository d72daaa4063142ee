#include <gtest/gtest.h>

#include <vector>

#include "UiTouch.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewController.h"

namespace vl {
namespace {

// Rows of 50 points (row 3 is 100), each cell a label with the row number; counts the cells it made.
class Rows : public TableViewController {
public:
    explicit Rows(int n) : count(n) {}
    int tableViewNumberOfRowsInSection(TableView*, int) override { return count; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView* t, IndexPath ip) override {
        auto cell = t->dequeueReusableCellWithIdentifier("Cell");
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Cell");
            cell->contentView()->addSubview(Label::create({0, 0, 100, 20}));
            ++made;
        }
        static_cast<Label*>(cell->contentView()->subviews()[0].get())->setText(std::to_string(ip.row));
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(TableView*, IndexPath ip) override { return ip.row == 3 ? 100 : 50; }
    void tableViewWillDisplayCellForRowAtIndexPath(TableView*, TableViewCell* cell, IndexPath) override {
        cell->setSelectedBackgroundView(std::make_shared<View>());
    }
    void tableViewDidSelectRowAtIndexPath(TableView*, IndexPath ip) override { chosen.push_back(ip.row); }

    int count;
    int made = 0;
    std::vector<int> chosen;
};

std::string rowText(TableViewCell* cell) { return cell->contentView()->subviews()[0]->text(); }

class UiTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        rows = std::make_shared<Rows>(40);
        table = rows->tableView();
        table->setFrame({0, 0, 130, 200});
        window.addSubview(rows->viewPtr());
        rows->viewWillAppear(false);
        window.layoutIfNeeded();
    }
    Window window;
    test::Fingers fingers{window};
    std::shared_ptr<Rows> rows;
    TableView* table = nullptr;
};

TEST_F(UiTableTest, RowsTakeTheirHeightsFromTheDelegateAndOnlyRowsInViewHaveCells) {
    EXPECT_EQ(table->contentSize().height, 39 * 50 + 100);
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(4)), (Rect{0, 250, 130, 50}));
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 249}), IndexPath::forRow(3));
    EXPECT_FALSE(table->indexPathForRowAtPoint({10, 2050}).has_value());
    // 200 points show rows 0 to 3 (row 3 from 150 to 250).
    EXPECT_EQ(table->visibleCells().size(), 4u);
    ASSERT_NE(table->cellForRowAtIndexPath(IndexPath::forRow(3)), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(4)), nullptr);
}

TEST_F(UiTableTest, CellsLeavingTheViewAreReusedForRowsComingIn) {
    const int madeAtStart = rows->made;
    table->scrollToRowAtIndexPath(IndexPath::forRow(20), TableViewScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y, 19 * 50 + 100);  // rows 0 to 19 above it
    table->scrollToRowAtIndexPath(IndexPath::forRow(39), TableViewScrollPosition::Top, false);
    // The last row cannot stand at the top: the offset stops at the end of the content.
    EXPECT_EQ(table->contentOffset().y, table->contentSize().height - 200);
    EXPECT_LE(rows->made, madeAtStart + 1);  // at most one more than the first screenful
    TableViewCell* last = table->cellForRowAtIndexPath(IndexPath::forRow(39));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(rowText(last), "39");
    // No cell is in the tree twice, and every cell shown is one of the rows in view.
    size_t cellsInTree = 0;
    for (auto& v : table->subviews())
        if (dynamic_cast<TableViewCell*>(v.get())) ++cellsInTree;
    EXPECT_EQ(cellsInTree, table->visibleCells().size());
}

TEST_F(UiTableTest, SelectingFromCodeTellsTheDelegateNothingAndTheSelectionIsKept) {
    table->selectRowAtIndexPath(IndexPath::forRow(0), false, TableViewScrollPosition::None);
    EXPECT_TRUE(rows->chosen.empty());
    TableViewCell* cell0 = table->cellForRowAtIndexPath(IndexPath::forRow(0));
    ASSERT_NE(cell0, nullptr);
    EXPECT_TRUE(cell0->isSelected());
    EXPECT_FALSE(cell0->selectedBackgroundView()->isHidden());

    // A tap on row 2 selects it and tells the delegate; row 0 is no longer selected.
    fingers.tap({60, 125});
    EXPECT_EQ(rows->chosen, std::vector<int>{2});
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(2));
    EXPECT_FALSE(cell0->isSelected());
    EXPECT_TRUE(table->cellForRowAtIndexPath(IndexPath::forRow(2))->isSelected());

    // The selection survives scrolling its row out and back, and a reload.
    table->scrollToRowAtIndexPath(IndexPath::forRow(30), TableViewScrollPosition::Top, false);
    table->scrollToRowAtIndexPath(IndexPath::forRow(0), TableViewScrollPosition::Top, false);
    table->reloadData();
    EXPECT_TRUE(table->cellForRowAtIndexPath(IndexPath::forRow(2))->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath(IndexPath::forRow(1))->isSelected());
    // A row that no longer exists is no selection.
    rows->count = 2;
    table->reloadData();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(rows->chosen.size(), 1u);
}

TEST_F(UiTableTest, ADragScrollsWithoutChoosingAndStopsAtTheEnds) {
    fingers.down({60, 180});
    fingers.move({60, 170});  // within the slop: no scrolling yet
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_TRUE(table->cellForRowAtIndexPath(IndexPath::forRow(3))->isHighlighted());
    fingers.move({60, 150});  // the drag begins here
    fingers.move({60, 100});
    EXPECT_EQ(table->contentOffset().y, 50);  // the content follows the finger from there
    EXPECT_FALSE(table->cellForRowAtIndexPath(IndexPath::forRow(3))->isHighlighted());
    fingers.move({60, 400});  // far past the top: clamped
    EXPECT_EQ(table->contentOffset().y, 0);
    fingers.up({60, 400});
    EXPECT_TRUE(rows->chosen.empty());
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());

    fingers.down({60, 180});
    fingers.move({60, 160});
    fingers.move({60, -5000});
    fingers.up({60, -5000});
    EXPECT_EQ(table->contentOffset().y, table->maximumContentOffset().y);
    // Taps work again once the drag is over.
    fingers.tap({60, 20});
    EXPECT_EQ(rows->chosen.size(), 1u);
}

TEST_F(UiTableTest, ControllerClearsTheSelectionOnAppearingUnlessToldNot) {
    table->selectRowAtIndexPath(IndexPath::forRow(1), false, TableViewScrollPosition::None);
    rows->setClearsSelectionOnViewWillAppear(false);
    rows->viewWillAppear(false);
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(1));
    rows->setClearsSelectionOnViewWillAppear(true);
    rows->viewWillAppear(false);
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

}  // namespace
}  // namespace vl
