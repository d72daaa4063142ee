/*
 * Drives an EffectMenu of 320 x 45 points with simulated fingers and checks its items, its
 * scrolling and its pixels. One MenuScreen is both data source and delegate: a reload pulls the
 * count, background, selection image and titles from it, and a selection comes back to it as an
 * index. The menu has no items until reloadData() runs, so the tests set names and image first,
 * then reload, then touch items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiTouch.h"
#include "platform/ui/EffectMenu.h"
#include "platform/ui/EffectMenuItem.h"
#include "platform/ui/FontCache.h"

namespace vl {
namespace {

// Names, as the main screen gives them; writes down what is asked and what is chosen.
class MenuScreen : public EffectMenuDataSource, public EffectMenuDelegate {
public:
    int numberOfItemsForMenu(EffectMenu*) override {
        asked.push_back("count");
        return static_cast<int>(names.size());
    }
    std::string menuTitleForItemAtIndex(EffectMenu*, int i) override {
        asked.push_back("title " + std::to_string(i));
        // No range check: i has to lie below the count handed out in the same reload, so names
        // must not shrink in between.
        return names[static_cast<size_t>(i)];
    }
    MenuBackground backgroundColorForMenu(EffectMenu*) override {
        asked.push_back("background");
        return {{0.2f, 0.2f, 0.2f, 1}, nullptr};
    }
    ImagePtr selectedItemImageForMenu(EffectMenu*) override {
        asked.push_back("image");
        return selectedImage;
    }
    void menuItemSelectedAtIndex(EffectMenu*, int i) override { chosen.push_back(i); }

    std::vector<std::string> names;
    ImagePtr selectedImage;
    std::vector<std::string> asked;
    std::vector<int> chosen;
};

class UiMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        menu = std::make_shared<EffectMenu>(Rect{0, 0, 320, 45});
        window.addSubview(menu);
        menu->setDataSource(&screen);
        menu->setDelegate(&screen);
        screen.names = {"INPUT", "ENHANCE", "PASTEL", "BLEACH", "B&W", "BW&C", "DUOTONE", "SEPIA",
                        "LOMO", "TINT", "COLORS", "COLORS II", "COLORS III", "TINTER", "CHANNELS", "RECOLOR"};
    }
    Point centerOfItem(int i) const {
        EffectMenuItem* item = menu->itemAtIndex(i);
        // A null view means window coordinates, which is what the fingers take. The result moves
        // with the scroll offset, so it has to be asked for again after the menu has scrolled.
        return item->convertPointToView({item->bounds().midX(), item->bounds().midY()}, nullptr);
    }

    Window window;
    test::Fingers fingers{window};
    MenuScreen screen;
    std::shared_ptr<EffectMenu> menu;
};

TEST_F(UiMenuTest, ReloadAsksTheDataSourceAndLaysItemsOutByTitleWidth) {
    EXPECT_EQ(menu->numberOfItems(), 0);  // nothing before the first reload
    screen.names = {"INPUT", "B&W", "COLORS III"};
    menu->reloadData();
    EXPECT_EQ(screen.asked, (std::vector<std::string>{"count", "background", "image", "title 0", "title 1", "title 2"}));
    double x = 2;
    for (int i = 0; i < 3; ++i) {
        Rect f = menu->itemAtIndex(i)->frame();
        // The title's width is capped at 150 before 25 points of padding are added: a title
        // measuring 60 gives an item of 85, one measuring 200 gives 175. Each item starts where
        // the one before it ends, the first at 2.
        double w = std::min(150.0, FontCache::measure("NeutraText-Demi", 20, screen.names[i]).width) + 25;
        EXPECT_DOUBLE_EQ(f.minX(), x);
        EXPECT_DOUBLE_EQ(f.width(), w);
        EXPECT_DOUBLE_EQ(f.height(), 42);
        EXPECT_EQ(menu->itemAtIndex(i)->text(), screen.names[i]);
        x += w;
    }
    EXPECT_DOUBLE_EQ(menu->alpha(), 0.7);
    EXPECT_FALSE(menu->showsHorizontalScrollIndicator());
    EXPECT_EQ(menu->selectedItemIndex(), -1);
    EXPECT_TRUE(screen.chosen.empty());
}

TEST_F(UiMenuTest, SelectByIndexSelectsScrollsAndCallsTheDelegateAsATapDoes) {
    menu->reloadData();
    menu->selectItem(12, true);
    EXPECT_EQ(screen.chosen, std::vector<int>{12});
    EXPECT_EQ(menu->selectedItemIndex(), 12);
    // The offset stops 2 points short of the item, the same margin the first item has, so item 0
    // ends up at offset 0 below.
    EXPECT_DOUBLE_EQ(menu->contentOffset().x, menu->itemAtIndex(12)->frame().minX() - 2);

    // A tap on another item moves the selection and reports that item; no scrolling.
    menu->selectItem(0, false);
    EXPECT_EQ(menu->contentOffset().x, 0);
    fingers.tap(centerOfItem(2));
    EXPECT_EQ(screen.chosen, (std::vector<int>{12, 0, 2}));
    EXPECT_EQ(menu->selectedItemIndex(), 2);
    EXPECT_FALSE(menu->itemAtIndex(0)->isSelected());
    EXPECT_EQ(menu->contentOffset().x, 0);

    // With no items, selecting item 0 still reports 0 and selects nothing.
    screen.names.clear();
    menu->reloadData();
    menu->selectItem(0, true);
    EXPECT_EQ(screen.chosen.back(), 0);
    EXPECT_EQ(screen.chosen.size(), 4u);
    EXPECT_EQ(menu->selectedItemIndex(), -1);
}

TEST_F(UiMenuTest, ADragBeyondTheSlopScrollsClampedAndCancelsTheTap) {
    menu->reloadData();
    // Without content wider than the view the offset could not leave 0 and the drags below would
    // show nothing.
    ASSERT_GT(menu->contentSize().width, 320);
    Point start = centerOfItem(1);
    fingers.down(start);
    fingers.move({start.x - 6, start.y});  // within the slop: still a tap
    fingers.up({start.x - 6, start.y});
    EXPECT_EQ(screen.chosen, std::vector<int>{1});

    fingers.down(start);
    fingers.move({start.x - 15, start.y});  // the drag begins here
    fingers.move({start.x - 55, start.y});
    // The move that starts the drag does not scroll: 55 - 15 = 40 points, counted from where the
    // drag began.
    EXPECT_DOUBLE_EQ(menu->contentOffset().x, 40);
    EXPECT_FALSE(menu->itemAtIndex(1)->isHighlighted());
    fingers.move({start.x - 4000, start.y});
    fingers.up({start.x - 4000, start.y});
    EXPECT_EQ(screen.chosen, std::vector<int>{1});  // the drag chose nothing
    EXPECT_DOUBLE_EQ(menu->contentOffset().x, menu->contentSize().width - 320);

    fingers.down({100, 20});
    fingers.move({120, 20});
    fingers.move({4000, 20});
    fingers.up({4000, 20});
    EXPECT_DOUBLE_EQ(menu->contentOffset().x, 0);
    // The last item can be brought into view and tapped.
    menu->selectItem(15, false);
    fingers.tap(centerOfItem(15));
    EXPECT_EQ(screen.chosen.back(), 15);
}

// A flat red selection image wider than a short item: drawn, it must fill its item exactly, with no seam.
TEST_F(UiMenuTest, TheSelectionImageFillsItsItemAndNothingElse) {
    std::vector<uint8_t> red(160 * 90 * 4);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = 220, red[i + 1] = 30, red[i + 2] = 30, red[i + 3] = 255;
    screen.selectedImage = Image::create(160, 90, std::move(red), 2);  // 80 x 45 points
    screen.names = {"FLIP", "STRAIGHT", "TMO"};
    menu->reloadData();
    // Compares channels instead of exact values because the menu is drawn at alpha 0.7: the red's
    // lead of 190 over green shrinks to about 133 on a grey backdrop, still well over 60.
    auto isRed = [](const uint8_t* p) { return p[0] > p[1] + 60; };
    for (int chosen : {0, 1}) {
        menu->selectItem(chosen, false);
        ImagePtr shot = window.snapshot();
        ASSERT_NE(shot, nullptr);
        for (int i = 0; i < 3; ++i) {
            EffectMenuItem* item = menu->itemAtIndex(i);
            const Rect f = item->convertRectToView(item->bounds(), nullptr);  // selecting scrolls the menu
            // Window points to screen pixels at 2x, keeping just the pixels that lie wholly inside
            // the item: an item from 2 to 87.3 points covers pixels 4 to 173. The clamp to 0 and
            // 639 keeps the reads inside the 640 pixel wide snapshot.
            const int x0 = std::max(0, int(std::ceil(f.minX() * 2))), x1 = std::min(639, int(std::floor(f.maxX() * 2)) - 1);
            if (x1 - x0 < 4) continue;  // scrolled out of sight
            int outside = 0, unlike = 0;
            // Rows above and below the title: the selected item's are all one red, the others' none at all.
            const int top = int(std::ceil(f.minY() * 2)), bottom = int(std::floor(f.maxY() * 2)) - 1;
            for (int y : {top, top + 5, top + 10, bottom - 10, bottom - 5, bottom}) {
                // Each row has its own reference, so shading from top to bottom is allowed while a
                // change along the row is not. It is taken one pixel in, since the first and last
                // columns may be blended with what lies beside the item and are left out of the
                // comparison.
                const uint8_t* reference = shot->pixel(x0 + 1, y);
                for (int x = x0; x <= x1; ++x) {
                    const uint8_t* p = shot->pixel(x, y);
                    if (i != chosen) {
                        outside += isRed(p);
                    } else if (x > x0 && x < x1) {
                        unlike += std::abs(p[0] - reference[0]) > 2 || std::abs(p[1] - reference[1]) > 2;
                    }
                }
                if (i == chosen) {
                    EXPECT_TRUE(isRed(reference)) << "item " << i << " row " << y;
                }
            }
            EXPECT_EQ(outside, 0) << "the selection of item " << chosen << " spills over item " << i;
            EXPECT_EQ(unlike, 0) << "a seam or an edge inside item " << i;
        }
        // The first pixel row under the items. The image is 45 points high and an item 42, so an
        // image drawn at its own height could show here.
        const int below = int(std::ceil(menu->itemAtIndex(0)->frame().maxY() * 2));
        for (int x = 0; x < 640; ++x) EXPECT_FALSE(isRed(shot->pixel(x, below))) << "below the items at x " << x;
    }
}

}  // namespace
}  // namespace vl
