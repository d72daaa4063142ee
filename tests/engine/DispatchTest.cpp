// The effect dispatch by mode name: rows found by the whole name, the fallback, the overlay rule, and the
// extras of WARP and CROP.

#include "RendererTestFixture.h"
#include "effects/Colora.h"
#include "effects/Colorb.h"
#include "effects/Input.h"
#include "effects/Nothing.h"
#include "effects/Warp.h"
#include "engine/WrapManager.h"
#include "platform/ui/CropView.h"

namespace vl::test {
namespace {

// Opens a blue picture and records, for each presented frame, whether the green overlay covered
// its centre. The two test rows share the scripted effect and differ, apart from the name, in a
// single flag, so a different frame sequence can come only from the overlay rule.
class DispatchTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        addRows({{"TEST OVERLAY", makeEffect<ScriptedEffect>, nullptr, false, true, EffectExtra::None},
                 {"TEST PLAIN", makeEffect<ScriptedEffect>, nullptr, false, false, EffectExtra::None}});
        ScriptedEffect::resetScript({solidText(0, 0, 0)});
        r->openImage(solidImage(1024, 768, {0, 0, 255, 255}), true);
        // A green overlay, so each frame tells whether it was drawn under it.
        r->setSpinTexture(GLTexture::textureWithImage(solidImage(20, 16, {0, 255, 0, 255})));
        // The centre of the 640 x 832 frame lies on the fitted picture. Green at 255 with no blue
        // means the overlay was on top; the blue picture or the script's black fails one of the
        // two conditions.
        view->layer().setPresentCallback([this](const ImagePtr& frame) {
            const uint8_t* centre = frame->pixel(320, 416);
            overlaid.push_back(centre[1] == 255 && centre[2] == 0);
        });
    }
    // Both logs are emptied first, so they describe this choice alone. The tests read them
    // straight after the call, which relies on setEffect rendering before it returns.
    void choose(std::optional<std::string_view> name) {
        overlaid.clear();
        ScriptedEffect::passesSeen.clear();
        r->setEffect(name, nullptr);
    }
    std::vector<bool> overlaid;  // one entry per presented frame
};

// "COLORS" is a prefix of "COLORS II", and "COLORS I" lies between the two, so a prefix or
// substring comparison would pick a wrong row. "COLORS I" has no row and falls back to Input.
TEST_F(DispatchTest, NamesAreComparedWhole) {
    choose("COLORS II");
    EXPECT_NE(dynamic_cast<Colorb*>(r->currentEffect()), nullptr);
    choose("COLORS");
    EXPECT_NE(dynamic_cast<Colora*>(r->currentEffect()), nullptr);
    choose("COLORS I");
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
}

TEST_F(DispatchTest, OverlayRowsRenderTwiceWithTheOverlayAroundTheFirstRender) {
    const std::vector<bool> twice{true, true, false, false};  // render, render of pass 1, render, render of pass 2
    choose("TEST OVERLAY");
    EXPECT_EQ(overlaid, twice);
    // Four frames were presented but the effect saw two passes, both numbered 1: its one-pass
    // script ran once per render, and the other two frames added no entry.
    EXPECT_EQ(ScriptedEffect::passesSeen, (std::vector<int>{1, 1}));
    // The flag has to be down again by now, or the frame of the next choice would be overlaid too.
    EXPECT_FALSE(r->getShowSpinnerRender());

    choose("TEST PLAIN");
    EXPECT_EQ(overlaid, std::vector<bool>{false});
    EXPECT_EQ(ScriptedEffect::passesSeen, std::vector<int>{1});

    // An unknown name and a missing name both end in Input, so the effect's type can't tell them
    // apart; the recorded frames can.
    choose("lomo");  // no row: the pass-through effect, with the overlay
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    EXPECT_EQ(overlaid, twice);

    choose(std::nullopt);  // no name: the INPUT row, without it
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    EXPECT_EQ(overlaid, std::vector<bool>{false});
}

TEST_F(DispatchTest, TheNewEffectGetsTheImageSizeAndTheRenderer) {
    choose("TEST PLAIN");
    ASSERT_NE(r->currentEffect(), nullptr);
    EXPECT_EQ(r->currentEffect()->renderer(), r);
    EXPECT_EQ(r->currentEffect()->imageWidth(), 1024.0f);
    EXPECT_EQ(r->currentEffect()->imageHeight(), 768.0f);
}

// A separately built flat grid is the reference for the renderer's own grid.
TEST_F(DispatchTest, ChoosingWarpAgainFlattensTheGrid) {
    choose("WARP");
    ASSERT_NE(dynamic_cast<Warp*>(r->currentEffect()), nullptr);
    EXPECT_TRUE(r->getIsWarping());
    WrapManager flat;
    flat.rubber_init(1, 1, divisions, divisions);
    // checkWarp takes hold at the centre of the 320 x 416 view and moveImage then drags from
    // there, the same pair of calls a touch and its movement lead to.
    r->checkWarp(160, 208);
    r->moveImage(25, 25);
    // Without proof that the grid was bent, the equality after the second choice would hold
    // trivially. The length is in bytes, four for each float of the geometry.
    ASSERT_NE(0, std::memcmp(flat.geometry(), r->warpGrid().geometry(), flat.geometryNumber() * 4));

    choose("WARP");
    EXPECT_TRUE(r->getIsWarping());
    EXPECT_EQ(0, std::memcmp(flat.geometry(), r->warpGrid().geometry(), flat.geometryNumber() * 4));
    choose("INPUT");
    EXPECT_FALSE(r->getIsWarping());
}

TEST_F(DispatchTest, WarpStartsFromTheFittedView) {
    // A negative pinch enlarges, here from 1 to 2, which gives WARP a zoom and an offset to undo.
    r->pinch(-1.0f);
    r->moveImage(10, 10);
    choose("WARP");
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
}

TEST_F(DispatchTest, CropPutsUpTheCropViewUntilTheNextChoice) {
    choose("CROP");
    ASSERT_NE(dynamic_cast<Nothing*>(r->currentEffect()), nullptr);
    EXPECT_TRUE(r->getIsCroping());
    auto* crop = dynamic_cast<CropView*>(view->cropView());
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(view->subviews().front().get(), crop) << "the lowest subview";
    EXPECT_EQ(crop->frame(), Rect(0, 0, 320, 416)) << "covered exactly";

    choose("FLIP");
    EXPECT_FALSE(r->getIsCroping());
    EXPECT_EQ(view->cropView(), nullptr);
    EXPECT_TRUE(view->subviews().empty());

    // Under the window's 45-point toolbar the GL view stands 44 points down; the crop view still covers it.
    view->setFrame(Rect(0, 44, 320, 416));
    // The frame is in the GL view's own coordinates, so its origin stays at 0 although the GL view
    // itself has moved down.
    choose("CROP");
    ASSERT_NE(view->cropView(), nullptr);
    EXPECT_EQ(view->cropView()->frame(), Rect(0, 0, 320, 416));
}

TEST_F(DispatchTest, TheCropViewShowsTheWorkingImageFileAndAnswersThePartUnderItsRectangle) {
    choose("CROP");
    auto* crop = dynamic_cast<CropView*>(view->cropView());
    ASSERT_NE(crop, nullptr);
    ASSERT_NE(crop->image(), nullptr);
    EXPECT_EQ(crop->image()->pixelWidth(), 1024);
    // The rectangle is in pixels of the 1024 x 768 image, not in view points, so the part comes
    // out at exactly 300 x 200.
    crop->setCropRectInImage(Rect(100, 50, 300, 200));
    // Fetching the part also takes the crop view down, so crop dangles or is detached from here on
    // and must not be used again.
    ImagePtr part = view->getCroped();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->pixelWidth(), 300);
    EXPECT_EQ(part->pixelHeight(), 200);
    EXPECT_NEAR(part->pixel(150, 100)[2], 255, 3) << "the blue working image";
    EXPECT_EQ(view->cropView(), nullptr);
    EXPECT_TRUE(view->subviews().empty());
}

// Uses the base fixture because DispatchTest opens a picture in its SetUp.
TEST_F(RendererTest, EffectsChosenBeforeAnyPictureShowNothing) {
    r->setEffect("CROP", nullptr);  // no working-image file yet: no crop view
    EXPECT_EQ(view->cropView(), nullptr);
    r->setEffect("FLIP", nullptr);
    ASSERT_NE(r->currentEffect(), nullptr);
    EXPECT_EQ(r->currentEffect()->imageWidth(), 0.0f);
    EXPECT_TRUE(imagesNear(*solidImage(640, 832, {0, 0, 0, 0}), *screen()));
}

}  // namespace
}  // namespace vl::test
