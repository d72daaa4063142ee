// The programs of FLIP, WARP, CROP and the pass-through effect drawn with real GL over a small picture
// whose every pixel differs, read back and compared with what each must draw.

#include <gtest/gtest.h>

#include <memory>

#include "effects/EffectCatalogue.h"
#include "effects/Flip.h"
#include "effects/Input.h"
#include "effects/Nothing.h"
#include "effects/Warp.h"
#include "platform/ui/View.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

constexpr int W = 5, H = 3;

test::Rgba source(int x, int y) {
    return {static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(70 * y + 20), static_cast<uint8_t>(x * y * 9),
            255};
}

class FlipWarpCropProgramsTest : public test::GLTest {
protected:
    // Draws the picture through the effect's program with its uniforms, as one pass does.
    ImagePtr drawThrough(MultiProgramUI& effect) {
        EXPECT_NE(effect.programId(), 0u);
        ImagePtr picture = test::makeImage(W, H, source);
        GLuint texture = test::uploadTexture(*picture);
        test::OffscreenTarget target(W, H);
        target.bind();
        effect.setDefaults(W, H);
        effect.useProgram();
        effect.putValues();
        test::drawTexturedQuad(effect.programId(), texture, W, H);
        ImagePtr out = target.read();
        glDeleteTextures(1, &texture);
        return out;
    }
};

TEST_F(FlipWarpCropProgramsTest, FlipPresetsMirrorLeftRightThenTopBottom) {
    std::unique_ptr<MultiProgramUI> made = EffectCatalogue::make("FLIP");
    ASSERT_NE(dynamic_cast<Flip*>(made.get()), nullptr);
    MultiProgramUI& flip = *made;
    EXPECT_EQ(flip.presetsFlag(), 2);
    EXPECT_EQ(flip.presetListName(), "flip");

    ImagePtr mirrored = drawThrough(flip);
    EXPECT_TRUE(test::imagesNear(*test::makeImage(W, H, [](int x, int y) { return source(W - 1 - x, y); }), *mirrored));

    flip.modePicked("1");
    ImagePtr upsideDown = drawThrough(flip);
    EXPECT_TRUE(
        test::imagesNear(*test::makeImage(W, H, [](int x, int y) { return source(x, H - 1 - y); }), *upsideDown));
}

TEST_F(FlipWarpCropProgramsTest, WarpAndInputPassThePictureThrough) {
    Warp warp;
    Input input;
    ImagePtr picture = test::makeImage(W, H, source);
    EXPECT_TRUE(test::imagesNear(*picture, *drawThrough(warp)));
    EXPECT_TRUE(test::imagesNear(*picture, *drawThrough(input)));
}

TEST_F(FlipWarpCropProgramsTest, CropShadesFaintlyAndTakesTheWholeShadeWithoutControls) {
    Nothing crop;
    auto parent = std::make_shared<View>(Rect{0, 0, 320, 100});
    crop.bindUniforms(parent.get());
    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_EQ(crop.controlStrip(), nullptr);
    EXPECT_EQ(crop.getOpacity(), 1.0f);

    // Black at alpha 0.1 everywhere (bytes as drawn, no blending).
    EXPECT_TRUE(test::imagesNear(*test::solidImage(W, H, {0, 0, 0, 26}), *drawThrough(crop), 1));
}

TEST_F(FlipWarpCropProgramsTest, InputBuildsNoControlsAndReportsNoOpacity) {
    Input input;
    auto parent = std::make_shared<View>(Rect{0, 0, 320, 100});
    input.bindUniforms(parent.get());
    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_EQ(input.getOpacity(), 0.0f);
}

}  // namespace
}  // namespace vl
