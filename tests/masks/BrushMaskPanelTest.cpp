// The brush manager's state and the brush drawer's controls and positions.

#include "MaskPanelTestFixture.h"

namespace vl::test {
namespace {

TEST(BrushMaskManagerSize, FromTheSliderValue) {
    struct Case {
        float v, size;
    };
    for (const Case c : {Case{0.0f, 50.0f}, Case{0.5f, 150.0f}, Case{1.0f, 250.0f}}) {
        BrushMaskManager manager;
        EXPECT_FLOAT_EQ(manager.brushSize(), 150.0f);
        manager.setSize(c.v);
        EXPECT_FLOAT_EQ(manager.brushSize(), c.size) << c.v;
    }
}

bool allTransparent(const Image& image) {
    for (uint8_t byte : image.pixels())
        if (byte != 0) return false;
    return true;
}

// The brush texture's middle texel: the white dab is opaque white there, the black one opaque black.
Rgba brushMiddle(BrushMaskManager& manager) { return pixelAt(*readTexture(*manager.brushTexture(), 128, 128), 64, 64); }

// After a new photo and after delete: a fresh transparent mask of the image size (after painting, its transparency
// is what shows it is new: a freed texture's address may come back), white brush, size 150, slider 0.5, invert off.
void expectFreshBrush(BrushMaskManagerView& panel, int width, int height) {
    BrushMaskManager& m = *panel.brushMaskManager();
    ASSERT_NE(m.maskTexture(), nullptr);
    EXPECT_FLOAT_EQ(m.imageWidth(), static_cast<float>(width));
    EXPECT_FLOAT_EQ(m.imageHeight(), static_cast<float>(height));
    EXPECT_TRUE(allTransparent(*readTexture(*m.maskTexture(), width, height)));
    ASSERT_NE(m.brushTexture(), nullptr);
    EXPECT_TRUE(near({255, 255, 255, 255}, brushMiddle(m)));
    EXPECT_FLOAT_EQ(m.brushSize(), 150.0f);
    EXPECT_DOUBLE_EQ(panel.sizeSlider()->value(), 0.5);
    EXPECT_FALSE(panel.modeMask());
    EXPECT_FALSE(panel.modeMaskButton()->isSelected());
    EXPECT_TRUE(panel.whiteButton()->isSelected());
    EXPECT_FALSE(panel.blackButton()->isSelected());
}

TEST_F(DrawerTest, BrushPanelAtCreationHasNoTexturesUntilTheFirstPhoto) {
    BrushMaskManagerView& p = *brush;
    EXPECT_EQ(p.frame(), BrushMaskManagerView::kClosedFrame);
    EXPECT_DOUBLE_EQ(p.alpha(), 0.7);
    EXPECT_DOUBLE_EQ(p.showMaskButton()->alpha(), 0.7);
    EXPECT_TRUE(p.whiteButton()->isSelected());
    EXPECT_FALSE(p.sizeSlider()->isContinuous());
    EXPECT_TRUE(p.sizeSlider()->isEnabled());
    for (Button* b : {p.showMaskButton(), p.whiteButton(), p.blackButton(), p.deleteMaskButton(), p.modeMaskButton()})
        EXPECT_TRUE(b->isEnabled());

    BrushMaskManager& m = *p.brushMaskManager();
    EXPECT_EQ(m.maskTexture(), nullptr);
    EXPECT_EQ(m.brushTexture(), nullptr);

    // Before any photo, painting and clearing do nothing and fail nowhere.
    p.showMaskClicked(nullptr);
    ASSERT_TRUE(r->getIsBrushMasking());
    touch(TouchPhase::Began, {160, 208});
    touch(TouchPhase::Moved, {170, 218});
    touch(TouchPhase::Ended, {170, 218});
    p.deleteMaskClicked(nullptr);
    EXPECT_EQ(m.maskTexture(), nullptr);
    EXPECT_EQ(m.brushTexture(), nullptr);
    EXPECT_FLOAT_EQ(m.brushSize(), 150.0f);
    EXPECT_EQ(BrushMaskManager::blackImage(0, 10), nullptr);
}

TEST_F(DrawerTest, NewPhotoAndDeleteGiveAFreshMaskAndTheWhiteBrush) {
    openPhoto(1024, 768);
    BrushMaskManagerView& p = *brush;
    expectFreshBrush(p, 1024, 768);
    EXPECT_EQ(p.frame(), BrushMaskManagerView::kClosedFrame);

    // Paint with white, switch to black, invert, a bigger brush.
    p.showMaskClicked(nullptr);
    touch(TouchPhase::Began, {160, 208});
    touch(TouchPhase::Ended, {160, 208});
    BrushMaskManager& m = *p.brushMaskManager();
    ASSERT_FALSE(allTransparent(*readTexture(*m.maskTexture(), 1024, 768)));
    p.blackClicked(nullptr);
    EXPECT_TRUE(p.blackButton()->isSelected());
    EXPECT_FALSE(p.whiteButton()->isSelected());
    EXPECT_TRUE(near({0, 0, 0, 255}, brushMiddle(m)));
    p.modeMaskClicked(nullptr);
    EXPECT_TRUE(p.modeMask());
    EXPECT_TRUE(p.modeMaskButton()->isSelected());
    p.sizeSlider()->setValue(1.0);
    const int beforeSlider = presents();
    p.sizeSlider()->sendActionsForControlEvent(ControlEvent::ValueChanged);
    EXPECT_FLOAT_EQ(m.brushSize(), 250.0f);
    EXPECT_EQ(presents(), beforeSlider);  // the size only applies to the next dab

    const int beforeDelete = presents();
    p.deleteMaskClicked(nullptr);
    expectFreshBrush(p, 1024, 768);
    EXPECT_GT(presents(), beforeDelete);
    EXPECT_TRUE(p.isVisible());  // delete leaves the drawer open

    // Another photo: a mask of its size, and the drawer closed with painting off.
    p.blackClicked(nullptr);
    openPhoto(300, 200);
    expectFreshBrush(p, 300, 200);
    EXPECT_EQ(p.frame(), BrushMaskManagerView::kClosedFrame);
    EXPECT_FALSE(p.showMask());
    EXPECT_FALSE(r->getIsBrushMasking());
}

TEST_F(DrawerTest, BrushDrawerTellsTheRendererBeforeRecompositing) {
    openPhoto(620, 464);
    r->pinch(-1.0f);
    BrushMaskManagerView& p = *brush;

    p.showMaskClicked(nullptr);
    EXPECT_TRUE(p.showMask());
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(r->getIsBrushMasking());
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_EQ(p.frame(), BrushMaskManagerView::kOpenFrame);
    EXPECT_DOUBLE_EQ(p.alpha(), 0.7);
    RunLoop::main().advance(0.15);
    EXPECT_GT(p.presentationFrame().minX(), 385.0);
    EXPECT_LT(p.presentationFrame().minX(), 965.0);
    RunLoop::main().advance(0.2);

    const size_t before = paintingAtPresent.size();
    p.showMaskClicked(nullptr);
    ASSERT_GT(paintingAtPresent.size(), before);
    for (size_t i = before; i < paintingAtPresent.size(); ++i) EXPECT_FALSE(paintingAtPresent[i]) << i;
    EXPECT_FALSE(p.showMask());
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.frame(), BrushMaskManagerView::kClosedFrame);
    EXPECT_LT(p.presentationFrame().minX(), 965.0);  // closing animates
}

}  // namespace
}  // namespace vl::test
