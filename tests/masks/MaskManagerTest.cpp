#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "masks/MaskManager.h"

namespace vl {
namespace {

using Block = std::array<float, 16>;

struct CountingDelegate : MaskManagerDelegate {
    int selected = 0;
    int deleted = 0;
    void onSelectMask() override { ++selected; }
    void onDeletedMask() override { ++deleted; }
};

Block blockOf(MaskManager& manager, int* answer = nullptr) {
    Block block;
    block.fill(123.0f);  // every float must be written, whatever the storage held
    const int result = manager.getMasks(block.data());
    if (answer) *answer = result;
    return block;
}

// A picture exactly the size of the 320 x 416 view at zoom 1: u = x / 320, v = 1 - y / 416.
MaskManager viewSizedManager() {
    MaskManager manager;
    manager.reset(320, 416);
    return manager;
}

TEST(MaskManagerPacking, EmptyOneMaskAndGapAfterDelete) {
    MaskManager manager;
    int answer = 0;
    Block block = blockOf(manager, &answer);
    EXPECT_EQ(answer, -1);
    for (float f : block) EXPECT_EQ(f, -1.0f);

    manager.addMask();
    block = blockOf(manager, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ((std::array<float, 4>{block[0], block[1], block[2], block[3]}),
              (std::array<float, 4>{0.5f, 0.5f, 0.25f, 0.5f}));  // radius before blur
    for (int i = 4; i < 16; ++i) EXPECT_EQ(block[i], -1.0f) << i;

    // Four masks, the last deleted: three left, none selected.
    manager.reset(320, 416);
    for (int i = 0; i < 4; ++i) manager.addMask();
    manager.setSelectedBlur(0.9f);
    manager.removeSelectedMask();
    block = blockOf(manager, &answer);
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(block[11], 0.5f);
    for (int i = 12; i < 16; ++i) EXPECT_EQ(block[i], -1.0f) << i;
}

TEST(MaskManagerList, FifthAddChangesNothing) {
    MaskManager manager = viewSizedManager();
    for (int i = 0; i < 4; ++i) manager.addMask();
    EXPECT_EQ(manager.getSelectedIndex(), 3);
    manager.addMask();
    EXPECT_EQ(manager.getMasksAmount(), 4);
    EXPECT_EQ(manager.getSelectedIndex(), 3);
}

TEST(MaskManagerList, DeletingTheSecondOfThreeMovesTheThirdUp) {
    CountingDelegate delegate;
    // Three masks at x = 60, 160 and 260 points, told apart by their blur: 0.1, 0.2, 0.3.
    MaskManager manager = viewSizedManager();
    manager.setDelegate(&delegate);
    for (int i = 1; i <= 3; ++i) {
        manager.addMask();
        manager.setSelectedBlur(0.1f * i);
        manager.moveSelectedMask(-100.0f + 100.0f * (i - 1), 0, 1);
    }
    ASSERT_TRUE(manager.selectMask(160, 208, 1));
    ASSERT_EQ(manager.getSelectedIndex(), 1);
    EXPECT_EQ(delegate.selected, 1);

    manager.removeSelectedMask();
    EXPECT_EQ(manager.getMasksAmount(), 2);
    EXPECT_EQ(manager.getSelectedIndex(), -1);
    EXPECT_EQ(delegate.deleted, 1);
    const Block block = blockOf(manager);
    EXPECT_FLOAT_EQ(block[3], 0.1f);
    EXPECT_FLOAT_EQ(block[7], 0.3f);  // the third is now at position 1
    EXPECT_FLOAT_EQ(block[4], 260.0f / 320.0f);

    // Nothing selected: no removal, no message.
    manager.removeSelectedMask();
    EXPECT_EQ(manager.getMasksAmount(), 2);
    EXPECT_EQ(delegate.deleted, 1);
}

struct HitCase {
    float maskX, maskY, x, y;
    bool inside;
};

// A 1280 x 960 picture at zoom 4 is 320 x 240 points, centred at (160, 208); radius 0.25 gives a limit of 0.0625.
TEST(MaskManagerHitTest, TwelveEightyByNineSixtyAtZoomFour) {
    MaskManager manager;
    manager.reset(1280, 960);
    const HitCase cases[] = {
        {0.5f, 0.5f, 160, 208, true},
        {0.5f, 0.5f, 179, 208, true},   // u = 0.559375
        {0.5f, 0.5f, 180, 208, false},  // u = 0.5625, exactly at the limit
        {0.5f, 0.6f, 160, 184, true},   // v = 0.6: y grows downwards, v upwards
        {0.5f, 0.6f, 160, 232, false},  // v = 0.4
        {0.5f, 0.5f, 160, 193, false},  // v = 0.5625, exactly at the limit
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(manager.insideCircle(c.maskX, c.maskY, 0.25f, c.x, c.y, 4), c.inside)
            << "mask (" << c.maskX << ", " << c.maskY << ") point (" << c.x << ", " << c.y << ")";
}

TEST(MaskManagerHitTest, NoPictureOrNoZoomIsNeverInside) {
    MaskManager empty;
    EXPECT_FALSE(empty.insideCircle(0.5f, 0.5f, 0.25f, 160, 208, 1));
    MaskManager manager = viewSizedManager();
    EXPECT_FALSE(manager.insideCircle(0.5f, 0.5f, 0.25f, 160, 208, 0));
    EXPECT_FALSE(manager.insideCircle(0.5f, 0.5f, 0.25f, 160, 208, -1));
}

TEST(MaskManagerSelection, SelectedKeepsPriorityAndMissesKeepTheSelection) {
    MaskManager manager = viewSizedManager();
    CountingDelegate delegate;
    manager.setDelegate(&delegate);
    manager.addMask();                    // 0 at the centre
    manager.addMask();                    // 1, moved right by 40 points: posX 0.625
    manager.moveSelectedMask(40, 0, 1);
    const float overlapX = 180, overlapY = 208;  // u = 0.5625, inside both

    EXPECT_FALSE(manager.selectMask(overlapX, overlapY, 1));
    EXPECT_EQ(manager.getSelectedIndex(), 1);

    manager.addMask();
    manager.removeSelectedMask();  // nothing selected now
    EXPECT_TRUE(manager.selectMask(overlapX, overlapY, 1));
    EXPECT_EQ(manager.getSelectedIndex(), 0);
    EXPECT_EQ(delegate.selected, 1);

    EXPECT_FALSE(manager.selectMask(5, 5, 1));
    EXPECT_EQ(manager.getSelectedIndex(), 0);

    // Touching the other mask outside the overlap moves the selection there.
    EXPECT_TRUE(manager.selectMask(270, 208, 1));
    EXPECT_EQ(manager.getSelectedIndex(), 1);
    EXPECT_EQ(delegate.selected, 2);
}

TEST(MaskManagerSelection, TouchesBeforeTheFirstPictureAreIgnored) {
    MaskManager manager;  // image size 0 x 0
    manager.addMask();
    manager.addMask();
    manager.removeSelectedMask();
    EXPECT_FALSE(manager.selectMask(160, 208, 1));
    EXPECT_EQ(manager.getSelectedIndex(), -1);
    manager.addMask();
    manager.moveSelectedMask(10, 10, 2);
    const Block block = blockOf(manager);
    EXPECT_EQ(block[4], 0.5f);
    EXPECT_EQ(block[5], 0.5f);
}

TEST(MaskManagerMove, FollowsTheFingerAtTheZoom) {
    MaskManager manager;
    manager.reset(1000, 800);
    manager.moveSelectedMask(10, 10, 2);  // no selection: nothing
    manager.addMask();
    manager.moveSelectedMask(10, 0, 2);
    manager.moveSelectedMask(0, 10, 2);
    Block block = blockOf(manager);
    EXPECT_FLOAT_EQ(block[0], 0.52f);
    EXPECT_FLOAT_EQ(block[1], 0.5f - 10.0f * 2.0f / 800.0f);  // y down on screen, up in the picture

    // Not clamped to the picture.
    manager.moveSelectedMask(-400, 400, 2);
    block = blockOf(manager);
    EXPECT_LT(block[0], 0.0f);
    EXPECT_LT(block[1], 0.0f);
}

TEST(MaskManagerResize, HalfThePinchStepWithAFloor) {
    struct Case {
        float delta, radius;
    };
    const Case cases[] = {{0.5f, 0.05f}, {0.3f, 0.1f}, {-0.2f, 0.35f}, {-3.0f, 1.75f}, {0.0f, 0.25f}};
    for (const Case& c : cases) {
        MaskManager manager = viewSizedManager();
        manager.resizeSelectedMask(c.delta);  // no selection: nothing, no crash
        manager.addMask();
        manager.resizeSelectedMask(c.delta);
        EXPECT_NEAR(blockOf(manager)[2], c.radius, 1e-6f) << "delta " << c.delta;
    }
    // Repeated pinching stays at the floor.
    MaskManager manager = viewSizedManager();
    manager.addMask();
    for (int i = 0; i < 5; ++i) manager.resizeSelectedMask(0.2f);
    EXPECT_FLOAT_EQ(blockOf(manager)[2], 0.05f);
}

TEST(MaskManagerBlur, SelectedBlurAndNoSelection) {
    MaskManager manager = viewSizedManager();
    EXPECT_EQ(manager.getSelectedBlur(), 0.0f);
    manager.setSelectedBlur(0.7f);  // nothing to set
    manager.addMask();
    EXPECT_EQ(manager.getSelectedBlur(), 0.5f);
    manager.setSelectedBlur(0.8f);
    EXPECT_EQ(manager.getSelectedBlur(), 0.8f);
    EXPECT_EQ(blockOf(manager)[3], 0.8f);
}

TEST(MaskManagerReset, RemovesEveryMaskWithoutTellingTheDelegate) {
    MaskManager manager = viewSizedManager();
    CountingDelegate delegate;
    manager.setDelegate(&delegate);
    manager.addMask();
    manager.addMask();
    manager.reset(640, 480);
    EXPECT_EQ(manager.getMasksAmount(), 0);
    EXPECT_EQ(manager.getSelectedIndex(), -1);
    EXPECT_EQ(delegate.selected + delegate.deleted, 0);
    // The new size counts: a 640 x 480 picture at zoom 2 fills 320 x 240 points around (160, 208).
    manager.addMask();
    manager.addMask();
    manager.removeSelectedMask();
    EXPECT_TRUE(manager.selectMask(160, 208, 2));
}

}  // namespace
}  // namespace vl
