// The four group lists, on the model "iPhone 4S" and on every other model, through the main screen's buttons.

#include "MainScreenFixture.h"

#include "effects/Flip.h"
#include "effects/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EffectMenuItem.h"
#include "shell/EffectGroups.h"

namespace vl::test {
namespace {

using Names = std::vector<std::string>;

// Asks EffectGroups directly, with no screen involved. The second argument of namesForGroup picks
// the model path: true stands for the iPhone 4S, false for the others. Order matters as much as
// content, because the menu tests below pick items by index.
TEST(EffectGroupsTest, TheListsOfBothModelPaths) {
    const Names effects = {"INPUT", "CROP",  "FLIP",   "STRAIGHT", "WARP",  "DEFORMS", "WAVES",
                           "GLASS", "TILES", "PIXELS", "ESCHER",   "MULTI", "GRAIN",   "VIGNETTE"};
    const Names styles = {"INPUT", "SKETCH", "PAINTERLY", "EDGES", "FLATED",
                          "TEXTURES", "LINES", "HALFTONE", "HATCHES", "ENGRAVE"};
    const Names colour = {"INPUT", "ENHANCE", "PASTEL", "BLEACH", "B&W", "BW&C", "DUOTONE", "SEPIA",
                          "LOMO", "TINT", "COLORS", "COLORS II", "COLORS III", "TINTER", "CHANNELS", "RECOLOR"};
    const Names adjust = {"INPUT", "HIGH", "TMO", "ENHANCER", "BLUR", "SHARPEN", "VIBRANCE", "SATURATE", "EXPOSURE"};

    // The 4S lists are built from the common ones, so a change to a common name needs one edit
    // here. LIGHT goes to the end, which makes 15 effects.
    Names effects4S = effects;
    effects4S.push_back("LIGHT");
    Names styles4S = styles;
    // Inserting at position 2 gives INPUT, SKETCH, SIMPLIFY, PAINTERLY and so on: 11 names, with
    // PAINTERLY moved from index 2 to 3.
    styles4S.insert(styles4S.begin() + 2, "SIMPLIFY");

    EXPECT_EQ(EffectGroups::namesForGroup(1, false), effects);
    EXPECT_EQ(EffectGroups::namesForGroup(2, false), styles);
    EXPECT_EQ(EffectGroups::namesForGroup(1, true), effects4S);
    EXPECT_EQ(EffectGroups::namesForGroup(2, true), styles4S);
    // Groups 3 and 4 must not depend on the model. Groups 0 and 5 lie just outside the valid range
    // 1 to 4 and give an empty list on both paths.
    for (bool model : {false, true}) {
        EXPECT_EQ(EffectGroups::namesForGroup(3, model), colour);
        EXPECT_EQ(EffectGroups::namesForGroup(4, model), adjust);
        EXPECT_TRUE(EffectGroups::namesForGroup(0, model).empty());
        EXPECT_TRUE(EffectGroups::namesForGroup(5, model).empty());
    }
    // Checks the hand-written lists themselves, so that a name dropped from both the test and the
    // code still shows. The menu test below counts on the same 14 and 10.
    EXPECT_EQ(effects.size(), 14u);
    EXPECT_EQ(styles.size(), 10u);
}

// The menu asks the model at every group opening: the machine setting decides.
TEST_F(MainScreenTest, GroupButtonsFillTheMenuForTheDeviceModel) {
    // One row for each machine identifier: the expected sizes of groups 1 and 2, and the two
    // titles that tell the model paths apart, the last effect and the style at index 2.
    struct Model {
        const char* machine;
        int effects, styles;
        const char* lastEffect;
        const char* thirdStyle;
    } models[] = {
        {"iPhone4,1", 15, 11, "LIGHT", "SIMPLIFY"},
        {"iPhone3,1", 14, 10, "VIGNETTE", "PAINTERLY"},
        {"iPad1,1", 14, 10, "VIGNETTE", "PAINTERLY"},
        {"x86_64", 14, 10, "VIGNETTE", "PAINTERLY"},
    };
    // All four models run on the same screen, one after another. A list kept from an earlier
    // opening would therefore fail at the second row, where the effects go from 15 back to 14.
    for (const Model& m : models) {
        setMachine(m.machine);
        tap(screen->groupButton(1));
        // Fatal on a mismatch, since the next line uses the expected count to index the last item:
        // 15 items make that index 14.
        ASSERT_EQ(menu->numberOfItems(), m.effects) << m.machine;
        EXPECT_EQ(screen->menuTitleForItemAtIndex(menu, m.effects - 1), m.lastEffect) << m.machine;
        tap(screen->groupButton(2));
        ASSERT_EQ(menu->numberOfItems(), m.styles) << m.machine;
        EXPECT_EQ(screen->menuTitleForItemAtIndex(menu, 2), m.thirdStyle) << m.machine;
        tap(screen->groupButton(3));
        EXPECT_EQ(menu->numberOfItems(), 16) << m.machine;
        tap(screen->groupButton(4));
        EXPECT_EQ(menu->numberOfItems(), 9) << m.machine;
    }
}

TEST_F(MainScreenTest, EachGroupOpensWithInputCurrentAndOneButtonSelected) {
    setMachine("iPhone3,1");
    // The order goes up through the groups and then back down, so a group is also opened from a
    // higher one. It ends on group 1, which the FLIP steps after the loop need to be open.
    for (int g : {1, 2, 3, 4, 3, 1}) {
        tap(screen->groupButton(g));
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(screen->groupButton(other)->isSelected(), other == g) << g << " " << other;
        // The false here has to agree with the machine set above, which is not a 4S.
        EXPECT_EQ(*screen->items(), EffectGroups::namesForGroup(g, false));
        EXPECT_EQ(menu->selectedItemIndex(), 0);
        EXPECT_FALSE(menu->isHidden());
        EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr) << g;
        EXPECT_TRUE(screen->slidesBar()->isVisible());
        EXPECT_EQ(screen->slidesBar()->frame(), SlidesBar::kShownFrame);
    }

    // A tap on FLIP makes it current with its controls in the slides bar; the open group's button again gives INPUT.
    tap(menu->itemAtIndex(2));
    // Index 2 is FLIP because group 1 starts with INPUT, CROP, FLIP.
    EXPECT_EQ(menu->selectedItemIndex(), 2);
    EXPECT_NE(dynamic_cast<Flip*>(r->currentEffect()), nullptr);
    EXPECT_FALSE(screen->slidesBar()->subviews().empty());
    tap(screen->groupButton(1));
    EXPECT_TRUE(screen->groupButton(1)->isSelected());
    EXPECT_EQ(menu->selectedItemIndex(), 0);
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
}

TEST_F(MainScreenTest, ApplyReselectsTheFirstItem) {
    // Before any group: no list, no name, and the dispatch keeps INPUT.
    tap(app->window()->viewWithName("applyButton"));
    // items() is an optional: empty until a group has been opened, which differs from an opened
    // group with an empty list.
    EXPECT_FALSE(screen->items().has_value());
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);

    for (int g = 1; g <= 4; ++g) {
        tap(screen->groupButton(g));
        // Index 2 exists in all four groups (PASTEL in group 3, TMO in group 4), so the selection
        // has really moved off INPUT before apply is tapped.
        menu->selectItem(2, false);  // FLIP where it exists; the fallback elsewhere
        tap(app->window()->viewWithName("applyButton"));
        EXPECT_EQ(menu->selectedItemIndex(), 0) << g;
        EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr) << g;
        EXPECT_TRUE(screen->groupButton(g)->isSelected()) << g;
    }
}

}  // namespace
}  // namespace vl::test
