// The renderer's passes on read-back pixels: the screen pass's placement and overlay, the effect passes, the
// composite through opacity and masks, and the brush dab.

#include <cmath>

#include "RendererTestFixture.h"
#include "support/CompositeModel.h"

namespace vl::test {
namespace {

// A 1024 x 768 picture of 64-pixel squares, red and blue.
constexpr int kCell = 64;
// Adds the column and row numbers of the square, and an odd sum is red: (0, 0) is blue, (64, 0)
// red, (64, 64) blue again. The picture has 16 columns and 12 rows, both even, so mirroring it
// along one axis swaps the two colours and cannot pass unnoticed.
Rgba cellColour(int x, int y) { return ((x / kCell + y / kCell) % 2) ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; }
ImagePtr checkerboard() { return makeImage(1024, 768, cellColour); }

// Checks a 2x screen of a 320 x 416 point view against the checkerboard drawn in rect (points, y down):
// transparent outside, the square's colour inside. Pixels within a pixel of the rectangle's edges or a texel
// and a half of a square's edge are left out (rasterisation and linear filtering decide those).
::testing::AssertionResult showsCheckerboardAt(const Image& screen, Rect rect) {
    // Picture pixels per point along each axis. For the fitted rectangle both are 3.303: 1024 /
    // 310 and 768 / 232.5.
    const double sx = 1024 / rect.width(), sy = 768 / rect.height();
    int checked = 0;
    for (int py = 0; py < screen.pixelHeight(); ++py)
        for (int px = 0; px < screen.pixelWidth(); ++px) {
            // The centre of the screen pixel in points, at two pixels a point: pixel 0 lies at
            // 0.25, pixel 1 at 0.75.
            const double x = (px + 0.5) / 2, y = (py + 0.5) / 2;
            const bool inside = x > rect.minX() && x < rect.maxX() && y > rect.minY() && y < rect.maxY();
            const double edge = std::min({std::abs(x - rect.minX()), std::abs(x - rect.maxX()),
                                          std::abs(y - rect.minY()), std::abs(y - rect.maxY())});
            // Half a point is one screen pixel. The distance is taken to the edge lines at their
            // full length, so pixels outside the rectangle but level with an edge are skipped too.
            if (edge < 0.5) continue;
            Rgba expected{0, 0, 0, 0};
            if (inside) {
                const double u = (x - rect.minX()) * sx, v = (y - rect.minY()) * sy;
                // The position inside the square, from 0 up to 64. Close to either end linear
                // filtering mixes in the neighbouring square, and neither pure colour could be
                // expected.
                const double du = std::fmod(u, kCell), dv = std::fmod(v, kCell);
                if (du < 1.5 || du > kCell - 1.5 || dv < 1.5 || dv > kCell - 1.5) continue;
                expected = cellColour(static_cast<int>(u), static_cast<int>(v));
            }
            const uint8_t* got = screen.pixel(px, py);
            for (int c = 0; c < 4; ++c)
                if (std::abs(got[c] - expected[c]) > 1)
                    return ::testing::AssertionFailure()
                           << "screen pixel (" << px << ", " << py << ") is (" << int(got[0]) << ", " << int(got[1])
                           << ", " << int(got[2]) << ", " << int(got[3]) << "), expected (" << int(expected[0])
                           << ", " << int(expected[1]) << ", " << int(expected[2]) << ", " << int(expected[3]) << ")";
            ++checked;
        }
    // Guards against a pass by omission: if the skips above left out more than half of the screen,
    // a match of the remaining pixels would prove little.
    if (checked < screen.pixelWidth() * screen.pixelHeight() / 2)
        return ::testing::AssertionFailure() << "only " << checked << " pixels checked";
    return ::testing::AssertionSuccess();
}

struct PlacementCase {
    const char* name;
    // A negative step zooms in: -1 takes zoom 1 to zoom 2, and a later +1 goes back. A step of 0
    // leaves the call out.
    float pinchStep;  // from zoom 1
    float panX, panY;
    float backStep;   // a second pinch step after the pan
    Rect expected;    // points, y down (the translations (tx, ty) of the screen pass count y upwards)
};

class ScreenPlacementTest : public RendererTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ScreenPlacementTest, DrawsThePictureFittedZoomedAndPanned) {
    const PlacementCase c = GetParam();
    r->openImage(checkerboard(), true);
    // 1024 picture pixels over the 310 points left between two five-point margins. The expected
    // rectangles below rest on this factor.
    ASSERT_FLOAT_EQ(r->getZoomInView(), 3.3032258f);
    if (c.pinchStep != 0) r->pinch(c.pinchStep);
    if (c.panX != 0 || c.panY != 0) r->moveImage(c.panX, c.panY);
    // The pan has to come before this step, because a picture at zoom 1 does not pan. Zooming back
    // out must keep the offset gained at zoom 2.
    if (c.backStep != 0) r->pinch(c.backStep);
    ImagePtr frame = screen();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->pixelWidth(), 640);
    ASSERT_EQ(frame->pixelHeight(), 832);
    EXPECT_TRUE(showsCheckerboardAt(*frame, c.expected)) << c.name;
}

// The fitted picture is 310 x 232.5 points, so its top is at (416 - 232.5) / 2 = 91.75. At zoom 2
// it is 620 x 465 and overhangs the view, starting at (320 - 620) / 2 = -150 and (416 - 465) / 2 =
// -24.5. The pan adds its (10, 20) to the fitted origin: 5 + 10 = 15 and 91.75 + 20 = 111.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPlacementTest,
    ::testing::Values(PlacementCase{"zoom 1", 0, 0, 0, 0, Rect(5, 91.75, 310, 232.5)},
                      PlacementCase{"zoom 2", -1, 0, 0, 0, Rect(-150, -24.5, 620, 465)},
                      // (15, 71.75) from the bottom left: the picture moved right and down with the finger.
                      PlacementCase{"pan (10, 20) at zoom 1", -1, 10, 20, 1, Rect(15, 111.75, 310, 232.5)}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

// The move at zoom 1 must be dropped, which leaves the same rectangle as the "zoom 1" case above.
TEST_F(RendererTest, AFittedPictureDoesNotPan) {
    r->openImage(checkerboard(), true);
    r->moveImage(30, 40);
    EXPECT_TRUE(showsCheckerboardAt(*screen(), Rect(5, 91.75, 310, 232.5)));
}

// The overlay in the middle of the view over an empty screen: its pixels and the rest transparent.
void expectOverlay(const Image& frame, int viewW, int viewH, Rect overlay) {
    // Counts channels, not pixels, and is checked once at the end, so that a misplaced overlay
    // gives one failure instead of thousands.
    int wrong = 0;
    for (int py = 0; py < viewH * 2; ++py)
        for (int px = 0; px < viewW * 2; ++px) {
            const double x = (px + 0.5) / 2, y = (py + 0.5) / 2;
            // Needs no skipped band at the edges: pixel centres lie at quarter points, so none
            // falls on the edge of an overlay placed at whole points.
            const bool inside = overlay.contains({x, y});
            const uint8_t* got = frame.pixel(px, py);
            const Rgba expected = inside ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 0, 0};
            for (int c = 0; c < 4; ++c) wrong += std::abs(got[c] - expected[c]) > 1;
        }
    EXPECT_EQ(wrong, 0) << "overlay expected at " << overlay.minX() << ", " << overlay.minY();
}

TEST_F(RendererTest, TheOverlaySitsInTheMiddleOfTheView) {
    r->setSpinTexture(GLTexture::textureWithImage(solidImage(20, 16, {0, 255, 0, 255})));
    r->setShowSpinnerRender(true);
    r->render();
    // (60, 128) to (260, 288) with y upwards is the same square with y downwards in a 416-point view.
    expectOverlay(*screen(), 320, 416, Rect(60, 128, 200, 160));
}

// Centring 200 points in 321 gives 60.5, and the origin must be cut to 60. At two pixels a point
// an origin of 60.5 would be a whole pixel as well, shifted by one column, which the exact
// comparison would catch.
TEST_F(RendererTest, TheOverlayOriginIsAWholePointInAnOddView) {
    auto odd = EAGLView::create(Rect(0, 0, 321, 416));
    ASSERT_NE(odd, nullptr);
    odd->layoutSubviews();
    ES2Renderer* renderer = odd->renderer();
    renderer->setSpinTexture(GLTexture::textureWithImage(solidImage(20, 16, {0, 255, 0, 255})));
    renderer->setShowSpinnerRender(true);
    renderer->render();
    ASSERT_EQ(odd->layer().contents()->pixelWidth(), 642);
    expectOverlay(*odd->layer().contents(), 321, 416, Rect(60, 128, 200, 160));
}

// ---- Effect passes

// Pass k moves green and blue down a channel and writes k / 10 into blue: each pass's output tells which
// picture it read.
std::string rotatingText(int k) {
    return "precision highp float; varying vec2 TextureCoord; uniform sampler2D heroTexture;\n"
           "void main() { vec4 c = texture2D(heroTexture, TextureCoord);\n"
           "  gl_FragColor = vec4(c.g, c.b, " +
           std::to_string(k / 10.0) + ", 1.0); }\n";
}

class EffectPassTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        addRows({{"TEST PASSES", makeEffect<ScriptedEffect>, nullptr, false, false, EffectExtra::None}});
        r->openImage(solidImage(16, 8, {40, 120, 200, 255}), true);
    }
    // The order matters. The script is set before the effect is chosen, because a ScriptedEffect
    // copies the texts when it is constructed. The record is cleared after the choice, so that it
    // holds just the passes of the renderImage call.
    void choose(std::vector<std::string> texts, float passes) {
        ScriptedEffect::resetScript(std::move(texts), passes);
        r->setEffect("TEST PASSES", nullptr);
        ScriptedEffect::passesSeen.clear();
        r->renderImage(false);
    }
};

TEST_F(EffectPassTest, RunsTheWholeNumberOfPassesAndAtLeastOne) {
    // The fraction of a pass count is dropped, so 2.9 runs two passes, while 0 is raised to one.
    const struct {
        float passes;
        std::vector<int> expected;
    } cases[] = {{0.0f, {1}}, {1.0f, {1}}, {2.0f, {1, 2}}, {2.9f, {1, 2}}, {7.0f, {1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& c : cases) {
        // Only pass 1 has a text here. Later passes draw nothing, but setCurrentPass must still be
        // called for them, and that is what gets recorded.
        choose({solidText(0.5f, 0.5f, 0.5f)}, c.passes);
        EXPECT_EQ(ScriptedEffect::passesSeen, c.expected) << "pass count " << c.passes;
    }
}

TEST_F(EffectPassTest, EachPassReadsThePreviousPassesOutput) {
    choose({rotatingText(1), rotatingText(2), rotatingText(3)}, 3.0f);
    // (40, 120, 200) -> (120, 200, 25.5) -> (200, 25.5, 51) -> (25.5, 51, 76.5)
    EXPECT_TRUE(imagesNear(*solidImage(16, 8, {26, 51, 77, 255}), *preOpacity(), 1));
}

TEST_F(EffectPassTest, APassWithoutAProgramLeavesThePreviousResult) {
    // Pass 2 leaves (200, 25.5, 51), as traced in the test above. Had pass 3 cleared its target or
    // drawn with a leftover program, that colour would be gone.
    choose({rotatingText(1), rotatingText(2)}, 3.0f);  // pass 3 has no program
    EXPECT_TRUE(imagesNear(*solidImage(16, 8, {200, 26, 51, 255}), *preOpacity(), 1));
}

// ---- Composite

class CompositeTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        addRows({{"TEST SOLID", makeEffect<ScriptedEffect>, nullptr, false, false, EffectExtra::None}});
        // Both panels are linked before the picture opens, since an open resets the shape panel it
        // knows.
        r->setMaskManagerView(&shapes);
        r->setBrushMaskManagerView(&brush);
        // Red rises from 0 at the left to 255 at the right and green from top to bottom, so a
        // flipped or shifted composite differs from the model.
        working = makeImage(400, 300, [](int x, int y) { return Rgba{uint8_t(x * 255 / 399), uint8_t(y * 255 / 299), 60, 255}; });
        r->openImage(working, true);
        ScriptedEffect::resetScript({solidText(0.2f, 0.6f, 0.9f)});
        r->setEffect("TEST SOLID", nullptr);
        // The effect's result before opacity and masks. The tests mix this one copy with the
        // working picture in the model and compare that with the renderer's own composite.
        effect = preOpacity();
    }
    // Reads the panel as it is at the moment of the call, so it has to be called after a change to
    // the masks, to invert or to show.
    CompositeUniforms shapeUniforms(float opacity) {
        CompositeUniforms u;
        u.opacity = opacity;
        u.ratio = 300.0f / 400.0f;
        u.invert = shapes.invert ? 1.0f : 0.0f;
        u.drawMask = shapes.show ? 1.0f : 0.0f;
        // getMasks fills maskData in place, and its return value becomes selectedMask.
        u.selectedMask = static_cast<float>(shapes.manager.getMasks(u.maskData.data()));
        return u;
    }
    // A second mask, moved up and to the left of the first.
    void twoMasks() {
        shapes.manager.addMask();
        shapes.manager.addMask();
        shapes.manager.moveSelectedMask(-60, -40, r->getZoomInView());
    }

    TestShapePanel shapes;
    TestBrushPanel brush;
    ImagePtr working, effect;
};

TEST_F(CompositeTest, MixesByTheEffectsOpacityOverTheWholePictureWithoutMasks) {
    for (float opacity : {0.0f, 1.0f, 0.5f}) {
        // The opacity is static and read through getOpacity, so a new value works on the effect
        // already chosen, without another setEffect.
        ScriptedEffect::opacity = opacity;
        r->renderOpacity(false);
        EXPECT_TRUE(imagesNear(*compositeImage(shapeUniforms(opacity), *working, *effect), *present(), 2))
            << "opacity " << opacity;
    }
    // Checks the model itself: at opacity 0 it must give back the working picture exactly, with no
    // tolerance.
    EXPECT_TRUE(imagesNear(*working, *compositeImage(shapeUniforms(0), *working, *effect), 0));
}

TEST_F(CompositeTest, LimitsTheEffectToTheShapeMasks) {
    shapes.manager.addMask();
    r->renderOpacity(false);
    EXPECT_TRUE(imagesNear(*compositeImage(shapeUniforms(1), *working, *effect), *present(), 2)) << "one mask";

    // Moves the first mask before the second is added, because a move acts on the selected mask.
    // The two end up on different sides of the centre.
    shapes.manager.moveSelectedMask(40, 0, r->getZoomInView());
    shapes.manager.addMask();
    shapes.manager.moveSelectedMask(-60, -40, r->getZoomInView());
    r->renderOpacity(false);
    EXPECT_TRUE(imagesNear(*compositeImage(shapeUniforms(1), *working, *effect), *present(), 2)) << "two masks";

    shapes.invert = true;
    r->renderOpacity(false);
    EXPECT_TRUE(imagesNear(*compositeImage(shapeUniforms(1), *working, *effect), *present(), 2)) << "inverted";
}

TEST_F(CompositeTest, AFinalRenderNeverShowsMaskOutlines) {
    twoMasks();
    shapes.show = true;
    r->renderImage(true);
    ImagePtr readBack = r->lastReadBack();
    ASSERT_NE(readBack, nullptr);
    CompositeUniforms plain = shapeUniforms(1);
    // The panel still has show set, so shapeUniforms asks for outlines. They are switched off by
    // hand, because a final render must leave them out.
    plain.drawMask = 0;
    EXPECT_TRUE(imagesNear(*compositeImage(plain, *working, *effect), *readBack, 2));

    r->renderOpacity(false);  // the next non-final one shows them again
    ImagePtr outlined = present();
    EXPECT_TRUE(imagesNear(*compositeImage(shapeUniforms(1), *working, *effect), *outlined, 2));
    // Shows that the outlines are visible at this tolerance. Without it, the check of the final
    // render could pass even if outlines were not drawn at all.
    EXPECT_FALSE(imagesNear(*readBack, *outlined, 2));
}

TEST_F(CompositeTest, TheBrushBranchTakesThePaintedMask) {
    brush.brush = GLTexture::textureWithImage(solidImage(8, 8, {255, 255, 255, 255}));
    brush.size = 60;
    r->onShowBrushMaskView(true);
    // Opening the brush panel must call hideMore on the shape panel, exactly once.
    EXPECT_EQ(shapes.pushedAway, 1);
    r->checkBrushMask(160, 208);  // one dab in the middle
    // A copy of the mask after the only dab. No later step paints, so it serves the remaining
    // comparisons too.
    ImagePtr painted = readTexture(*brush.mask, 400, 300);
    CompositeUniforms u;
    u.useBrush = 1;
    EXPECT_TRUE(imagesNear(*compositeImage(u, *working, *effect, painted.get()), *present(), 2));

    brush.invert = true;
    r->renderOpacity(false);
    u.invertBrush = 1;
    EXPECT_TRUE(imagesNear(*compositeImage(u, *working, *effect, painted.get()), *present(), 2)) << "inverted";

    r->onShowBrushMaskView(false);  // closing keeps the brush mask in the composite
    r->renderOpacity(false);
    EXPECT_TRUE(imagesNear(*compositeImage(u, *working, *effect, painted.get()), *present(), 2));
}

// ---- Brush dab

struct DabCase {
    int width, height;
};

class BrushDabTest : public RendererTest, public ::testing::WithParamInterface<DabCase> {};

TEST_P(BrushDabTest, TheDabsCentreLandsUnderTheFinger) {
    const DabCase c = GetParam();
    TestBrushPanel brush;
    brush.brush = GLTexture::textureWithImage(solidImage(8, 8, {255, 255, 255, 255}));
    brush.size = 21;
    r->setBrushMaskManagerView(&brush);
    r->openImage(solidImage(c.width, c.height, {0, 0, 0, 255}), true);
    r->pinch(-1.0f);
    r->moveImage(12, -9);  // zoomed and panned before the brush panel opens
    r->onShowBrushMaskView(true);
    const float fingerX = 140, fingerY = 230;
    r->checkBrushMask(fingerX, fingerY);
    // Opening the brush panel must have undone the zoom and pan set above. The conversion below
    // counts on that, as it takes the fitted placement alone.
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
    EXPECT_FLOAT_EQ(r->getYImage(), 0.0f);

    // Where the finger is on the fitted picture, in image pixels with y downwards.
    const double z = r->getZoomInView();
    // The left and top margins of the centred picture. For 200 x 150 the factor is 1, so they are
    // 60 and 133, and the finger at (140, 230) lands on image pixel (80, 97). For 1024 x 768 they
    // are 5 and 91.75, which gives about (445.9, 456.7).
    const double ox = (320 - c.width / z) / 2, oy = (416 - c.height / z) / 2;
    const double ex = (fingerX - ox) * z, ey = (fingerY - oy) * z;
    ImagePtr mask = readTexture(*brush.mask, c.width, c.height);
    // The bounds start inside out, so the first covered pixel sets all four, and maxX stays at -1
    // if nothing was painted.
    int minX = c.width, maxX = -1, minY = c.height, maxY = -1;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (mask->pixel(x, y)[3] > 127) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no dab";
    // The brush size is in image pixels, so the dab measures 21 whatever the fit factor.
    EXPECT_NEAR(maxX - minX + 1, 21, 1);
    EXPECT_NEAR(maxY - minY + 1, 21, 1);
    // The 1 is added because maxX is the last covered column, not the edge after it: columns 80 to
    // 100 span 80 to 101, with the centre at 90.5.
    EXPECT_NEAR((minX + maxX + 1) / 2.0, ex, 1.0);
    EXPECT_NEAR((minY + maxY + 1) / 2.0, ey, 1.0);
}

// One picture smaller than the view, shown at factor 1, one limited by the view's width and one by
// its height.
INSTANTIATE_TEST_SUITE_P(FitFactors, BrushDabTest,
                         ::testing::Values(DabCase{200, 150}, DabCase{1024, 768}, DabCase{1536, 2048}));

}  // namespace
}  // namespace vl::test
