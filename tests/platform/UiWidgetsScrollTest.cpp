/*
 * Sends simulated touches to a ScrollView and checks who gets them, the content or the scrolling.
 * A Pad fills the content and logs its touches into the fixture's list, which the tests read
 * beside contentOffset(). The first move past the slop starts a drag and takes the touch from the
 * Pad; later moves shift the offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTouch.h"
#include "platform/ui/ScrollView.h"

namespace vl {
namespace {

// Content that writes down what its touches do.
class Pad : public View {
public:
    Pad(const Rect& f, std::vector<std::string>* log) : View(f), log_(log) {}
    void touchesBegan(const std::set<Touch*>&, const Event&) override { log_->push_back("began"); }
    void touchesMoved(const std::set<Touch*>&, const Event&) override { log_->push_back("moved"); }
    void touchesEnded(const std::set<Touch*>&, const Event&) override { log_->push_back("ended"); }
    void touchesCancelled(const std::set<Touch*>&, const Event&) override { log_->push_back("cancelled"); }

private:
    // Borrowed from the fixture; it has to outlive the touches sent to the Pad.
    std::vector<std::string>* log_;
};

// A 200 x 200 scroll view over content of 200 x 1000 points.
class UiScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        scroll = std::make_shared<ScrollView>(Rect{0, 0, 200, 200});
        scroll->setContentSize({200, 1000});
        scroll->addSubview(std::make_shared<Pad>(Rect{0, 0, 200, 1000}, &log));
        window.addSubview(scroll);
    }
    // The Pad is the one subview added by the test, so whatever is left over is the scroll view's
    // own.
    size_t extraSubviews() const { return scroll->subviews().size() - 1; }
    Window window;
    test::Fingers fingers{window};
    std::shared_ptr<ScrollView> scroll;
    std::vector<std::string> log;
};

TEST_F(UiScrollTest, MovesWithinTheSlopStayWithTheSubviewADragBeyondCancelsItsTouch) {
    fingers.down({100, 150});
    fingers.move({100, 145});
    fingers.up({100, 145});
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(scroll->contentOffset().y, 0);

    log.clear();
    fingers.down({100, 150});
    // Past the slop: this move cancels the Pad's touch but does not scroll. The next one, from 130
    // to 90, gives the offset of 40.
    fingers.move({100, 130});
    fingers.move({100, 90});
    fingers.up({100, 90});
    EXPECT_EQ(log, (std::vector<std::string>{"began", "cancelled"}));  // no end: not a tap
    EXPECT_EQ(scroll->contentOffset().y, 40);

    // Sideways there is nothing to scroll: the subview keeps the touch.
    log.clear();
    fingers.down({100, 150});
    // The content is as wide as the view, 200 points, so 60 points sideways start no drag.
    fingers.move({40, 150});
    fingers.up({40, 150});
    EXPECT_EQ(log.back(), "ended");
    EXPECT_EQ(scroll->contentOffset().y, 40);
}

TEST_F(UiScrollTest, DragsClampToTheContentAndIndicatorsShowOnlyWhenWanted) {
    fingers.down({100, 20});
    fingers.move({100, 40});
    fingers.move({100, 900});
    EXPECT_EQ(scroll->contentOffset().y, 0);
    EXPECT_EQ(extraSubviews(), 1u);  // the vertical indicator, during the drag
    // The content is 1000 high and the view 200, so 2900 points upwards stop at 800.
    fingers.move({100, -2000});
    EXPECT_EQ(scroll->contentOffset(), scroll->maximumContentOffset());
    EXPECT_EQ(scroll->contentOffset().y, 800);
    fingers.up({100, -2000});
    EXPECT_EQ(extraSubviews(), 0u);

    scroll->setShowsVerticalScrollIndicator(false);
    fingers.down({100, 150});
    fingers.move({100, 100});
    // The drag began at 100 with the offset still at 800; 20 points back down make it 780.
    fingers.move({100, 120});
    EXPECT_EQ(extraSubviews(), 0u);
    EXPECT_EQ(scroll->contentOffset().y, 780);
    fingers.up({100, 120});

    // Switched off, it does not scroll at all.
    scroll->setScrollEnabled(false);
    fingers.down({100, 150});
    fingers.move({100, 50});
    fingers.up({100, 50});
    EXPECT_EQ(scroll->contentOffset().y, 780);
}

}  // namespace
}  // namespace vl
