// Views turned by quarter turns: drawn, hit and touched where they show, and a turned table scrolls along the
// finger and chooses the row under it.

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "UiTouch.h"
#include "platform/ui/TableView.h"

namespace vl {
namespace {

constexpr double kPi = std::numbers::pi;

// Remembers where its last touch came down, in its own coordinates.
class TouchSpot : public View {
public:
    using View::View;
    void touchesBegan(const std::set<Touch*>& touches, const Event&) override {
        spot = (*touches.begin())->locationInView(this);
    }
    Point spot{-1, -1};
};

struct Turn {
    double angle;
    Rect box;        // the turned 60 x 20 strip at (100, 100) as it shows on screen
    Rect redBox;     // its left 10 points
    Point redSpot;   // where the red part's point (7, 2) shows
};

// Positive angles turn clockwise on the screen (y runs down).
const Turn kTurns[] = {
    {0, {100, 100, 60, 20}, {100, 100, 10, 20}, {107, 102}},
    {kPi / 2, {120, 80, 20, 60}, {120, 80, 20, 10}, {138, 87}},
    {kPi, {100, 100, 60, 20}, {150, 100, 10, 20}, {153, 118}},
    {-kPi / 2, {120, 80, 20, 60}, {120, 130, 20, 10}, {122, 133}},
};

bool near(const Rect& a, const Rect& b) {
    return std::abs(a.minX() - b.minX()) < 1e-9 && std::abs(a.minY() - b.minY()) < 1e-9 &&
           std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
}

TEST(UiTransformTest, QuarterTurnsDrawHitAndTouchWhereTheyShow) {
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.angle);
        test::freshClock();
        Window window;
        test::Fingers fingers(window);
        auto strip = std::make_shared<View>(Rect{100, 100, 60, 20});
        strip->setBackgroundColor({0, 0, 1, 1});
        auto red = std::make_shared<TouchSpot>(Rect{0, 0, 10, 20});
        red->setBackgroundColor({1, 0, 0, 1});
        strip->addSubview(red);
        window.addSubview(strip);
        strip->setTransform(AffineTransform::rotation(turn.angle));

        EXPECT_TRUE(near(strip->frame(), turn.box));
        EXPECT_EQ(strip->bounds().size, (Size{60, 20}));
        EXPECT_TRUE(near(red->convertRectToView(red->bounds(), nullptr), turn.redBox));
        Point shown = red->convertPointToView({7, 2}, nullptr);
        EXPECT_NEAR(shown.x, turn.redSpot.x, 1e-9);
        EXPECT_NEAR(shown.y, turn.redSpot.y, 1e-9);

        // Drawn: red in its box, blue at the strip's other end (pixels at scale 2).
        ImagePtr shot = window.snapshot();
        ASSERT_NE(shot, nullptr);
        auto pixelAt = [&](Point p) { return shot->pixel(static_cast<int>(p.x * 2), static_cast<int>(p.y * 2)); };
        const Point redMiddle = turn.redBox.center();
        const Point farEnd{2 * turn.box.midX() - redMiddle.x, 2 * turn.box.midY() - redMiddle.y};
        EXPECT_EQ(pixelAt(redMiddle)[0], 255);
        EXPECT_EQ(pixelAt(redMiddle)[2], 0);
        EXPECT_EQ(pixelAt(farEnd)[0], 0);
        EXPECT_EQ(pixelAt(farEnd)[2], 255);

        // Hit and touched where it shows; the touch arrives in the red part's own coordinates.
        EXPECT_EQ(window.hitTestWindow(redMiddle), red.get());
        EXPECT_EQ(window.hitTestWindow(farEnd), strip.get());
        fingers.down(turn.redSpot);
        fingers.up(turn.redSpot);
        EXPECT_NEAR(red->spot.x, 7, 1e-9);
        EXPECT_NEAR(red->spot.y, 2, 1e-9);
    }
}

TEST(UiTransformTest, AFrameGivenToATurnedViewSizesItsBoundsTurned) {
    test::freshClock();
    Window window;  // animations are drawn on a window
    auto turned = std::make_shared<View>(Rect{0, 0, 980, 45});
    window.addSubview(turned);
    View& view = *turned;
    view.setTransform(AffineTransform::rotation(-kPi / 2));
    EXPECT_EQ(view.frame(), (Rect{467.5, -467.5, 45, 980}));  // turned about its centre
    view.setFrame({4, 0, 1280, 45});
    EXPECT_EQ(view.frame(), (Rect{4, 0, 1280, 45}));
    EXPECT_EQ(view.bounds().size, (Size{45, 1280}));
    EXPECT_EQ(view.center(), (Point{644, 22.5}));
    // Moved in an animation, it slides turned all the way.
    View::animate(1, AnimationCurve::Linear, [&] { view.setFrame({104, 0, 1280, 45}); });
    RunLoop::main().advance(0.5);
    EXPECT_EQ(view.presentationFrame(), (Rect{54, 0, 1280, 45}));
    RunLoop::main().advance(0.5);
    // Back to no turn: the bounds stay, the frame is them again.
    view.setTransform({});
    EXPECT_EQ(view.frame(), (Rect{721.5, -617.5, 45, 1280}));
}

// Twenty rows of 50 points.
class FiftyPointRows : public TableViewDataSource, public TableViewDelegate {
public:
    int tableViewNumberOfRowsInSection(TableView*, int) override { return 20; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView* t, IndexPath) override {
        auto cell = t->dequeueReusableCellWithIdentifier("Row");
        return cell ? cell : std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Row");
    }
    double tableViewHeightForRowAtIndexPath(TableView*, IndexPath) override { return 50; }
    void tableViewDidSelectRowAtIndexPath(TableView*, IndexPath ip) override { chosen.push_back(ip.row); }
    std::vector<int> chosen;
};

TEST(UiTransformTest, ATurnedTableScrollsAlongTheFingerAndChoosesTheRowUnderIt) {
    test::freshClock();
    Window window;
    test::Fingers fingers(window);
    FiftyPointRows rows;
    // Turned a quarter to the left: its top is at the left, row r shows from x = 10 + 50 r.
    auto table = std::make_shared<TableView>(Rect{0, 0, 300, 45});
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    table->setTransform(AffineTransform::rotation(-kPi / 2));
    table->setFrame({10, 100, 300, 45});
    window.addSubview(table);
    window.layoutIfNeeded();
    ASSERT_EQ(table->bounds().size, (Size{45, 300}));

    fingers.tap({135, 120});
    EXPECT_EQ(rows.chosen, std::vector<int>{2});

    // A finger drawn to the left pulls the later rows in: the content follows it once past the slop.
    fingers.down({250, 120});
    fingers.move({238, 120});
    fingers.move({138, 120});
    EXPECT_EQ(table->contentOffset(), (Point{0, 100}));
    // Across the strip the table cannot scroll.
    fingers.move({138, 60});
    EXPECT_EQ(table->contentOffset(), (Point{0, 100}));
    fingers.up({138, 60});
    EXPECT_EQ(rows.chosen.size(), 1u);  // a drag chooses nothing

    // What now shows at x = 85 is row 3 (75 + 100 points down the table).
    fingers.tap({85, 120});
    EXPECT_EQ(rows.chosen, (std::vector<int>{2, 3}));
    TableViewCell* cell = table->cellForRowAtIndexPath(IndexPath::forRow(3));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->convertRectToView(cell->bounds(), nullptr), (Rect{60, 100, 50, 45}));
}

}  // namespace
}  // namespace vl
