// Shape masks made from the drawer limit the effect on read-back pixels.

#include "MaskPanelTestFixture.h"

namespace vl::test {
namespace {

TEST_F(DrawerTest, TwoShapeMasksLimitTheEffectToTwoSoftCircles) {
    openPhoto(620, 464);
    shape->showMaskClicked(nullptr);
    shape->addMaskClicked(nullptr);
    shape->addMaskClicked(nullptr);
    // Drag the second (selected) mask to the right and up, on the picture; make the first one hard-edged.
    touch(TouchPhase::Began, {160, 208});
    touch(TouchPhase::Moved, {230, 180});
    touch(TouchPhase::Ended, {230, 180});
    shape->maskManager()->selectMask(130, 208, r->getZoomInView());  // inside the first only
    shape->blurSlider()->setValue(0.0);
    shape->blurSlider()->sendActionsForControlEvent(ControlEvent::ValueChanged);
    shape->showMaskClicked(nullptr);  // closed: no outlines, the masks still count

    CompositeUniforms u;
    u.ratio = 464.0f / 620.0f;
    shape->maskManager()->getMasks(u.maskData.data());
    ASSERT_GT(u.maskData[4], 0.65f);  // the second circle really moved
    ASSERT_EQ(u.maskData[3], 0.0f);  // and the first one is hard
    ImagePtr shown = composite();
    EXPECT_TRUE(imagesNear(*compositeImage(u, *working(), *effect()), *shown, 2));

    auto pixelAtUnits = [&](const Image& image, float s, float t) {
        return pixelAt(image, static_cast<int>(s * 620), static_cast<int>((1 - t) * 464));
    };
    EXPECT_TRUE(near(kEffectColour, pixelAtUnits(*shown, u.maskData[0], u.maskData[1])));
    EXPECT_TRUE(near(kEffectColour, pixelAtUnits(*shown, u.maskData[4], u.maskData[5])));
    EXPECT_TRUE(near(kPhotoColour, pixelAtUnits(*shown, 0.05f, 0.05f)));
    EXPECT_TRUE(near(kPhotoColour, pixelAtUnits(*shown, 0.5f, 0.05f)));

    shape->modeMaskClicked(nullptr);
    u.invert = 1;
    shown = composite();
    EXPECT_TRUE(imagesNear(*compositeImage(u, *working(), *effect()), *shown, 2));
    EXPECT_TRUE(near(kPhotoColour, pixelAtUnits(*shown, u.maskData[0], u.maskData[1])));
    EXPECT_TRUE(near(kEffectColour, pixelAtUnits(*shown, 0.05f, 0.05f)));
}

}  // namespace
}  // namespace vl::test
