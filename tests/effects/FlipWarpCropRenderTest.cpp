// WARP with the real renderer: a drag on the grid bends the picture the effect pass draws.

#include <gtest/gtest.h>

#include <cmath>

#include "effects/Warp.h"
#include "engine/RendererTestFixture.h"

namespace vl::test {
namespace {

// 640 x 416 fills the 320 x 416 view at two pixels a point, leaving 208 points of height: the grid's
// centre vertex sits under the view point (160, 208).
constexpr int W = 640, H = 416;

// Red rises one step every 2.5 pixels to the right, so a sideways shift shows in the red channel.
Rgba gradient(int x, int) { return {static_cast<uint8_t>(std::lround(x * 255.0 / (W - 1))), 0, 0, 255}; }

TEST_F(RendererTest, WarpDragPushesThePictureAlongWithTheFinger) {
    r->openImage(makeImage(W, H, gradient), true);
    r->setEffect("WARP", nullptr);
    ASSERT_NE(dynamic_cast<Warp*>(r->currentEffect()), nullptr);
    EXPECT_TRUE(imagesNear(*makeImage(W, H, gradient), *preOpacity(), 1)) << "a flat grid passes through";

    // 32 points right at two pixels a point: a step of 0.1 picture widths; the centre vertex takes a fifth.
    r->checkWarp(160, 208);
    r->moveImage(32, 0);
    ImagePtr bent = preOpacity();
    const int row = H / 2;
    const int moved = static_cast<int>(std::floor(0.52 * W));  // where the centre's colour now lies
    EXPECT_NEAR(bent->pixel(moved, row)[0], gradient(W / 2, row)[0], 2);
    EXPECT_LT(bent->pixel(moved, row)[0] + 3, gradient(moved, row)[0]);
    // The borders stay where they were.
    EXPECT_NEAR(bent->pixel(0, row)[0], 0, 1);
    EXPECT_NEAR(bent->pixel(W - 1, row)[0], 255, 1);
}

}  // namespace
}  // namespace vl::test
