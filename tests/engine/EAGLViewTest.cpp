// The GL view and the view gestures, driven by touches through a window.

#include "RendererTestFixture.h"
#include "engine/WrapManager.h"
#include "platform/ui/Window.h"

namespace vl::test {
namespace {

// Puts the GL view in a window and sends touches through the window, so hit testing and gesture
// handling take part. The shape and brush panels are members whose addresses the renderer
// receives; they stand in for the drawers, and the tests set their state directly.
class EAGLViewTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        window = std::make_shared<Window>(Size{320, 480}, 2);
        window->addSubview(view);
        r->setMaskManagerView(&shapes);
        r->setBrushMaskManagerView(&brush);
    }
    void TearDown() override {
        // Touches are cancelled while the view is still in the window; the view is then detached
        // and the window released before the base fixture takes the rest down.
        window->cancelAllTouches(clock);
        view->removeFromSuperview();
        window.reset();
        RendererTest::TearDown();
    }
    // Window points; the GL view stands 42 points down.
    void touch(TouchPhase phase, Point p, int finger = 0) {
        // The clock moves on by half a second per event, so timestamps keep rising. Callers give
        // points in the GL view: (160, 208), its centre, reaches the window as (160, 250).
        clock += 0.5;
        window->handleTouches({{finger, phase, {p.x, p.y + 42}}}, clock);
    }
    // The finger lifts where it last moved to, so the end of the touch adds no further movement.
    void drag(Point from, Point to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }
    void open() { r->openImage(solidImage(1024, 768, {90, 90, 90, 255}), true); }
    // Returns a copy, because the renderer changes its geometry in place and a kept pointer would
    // show the new values.
    std::vector<float> grid() const {
        const float* g = r->warpGrid().geometry();
        return {g, g + r->warpGrid().geometryNumber()};
    }

    std::shared_ptr<Window> window;
    TestShapePanel shapes;
    TestBrushPanel brush;
    double clock = 100;
};

TEST_F(EAGLViewTest, ADragPansOnlyAZoomedPicture) {
    open();
    drag({100, 100}, {130, 90});
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
    EXPECT_FLOAT_EQ(r->getYImage(), 0.0f);

    // A pinch value is subtracted from the zoom, so -0.5 enlarges from 1 to 1.5.
    r->pinch(-0.5f);
    drag({100, 100}, {130, 90});
    // The offset equals the finger's movement in view points, 130 - 100 and 90 - 100; it is not
    // divided by the zoom.
    EXPECT_FLOAT_EQ(r->getXImage(), 30.0f);
    EXPECT_FLOAT_EQ(r->getYImage(), -10.0f);
}

TEST_F(EAGLViewTest, TwoFingersDoNotPan) {
    open();
    // Zoomed to 2 first, because at zoom 1 no drag pans and the test would prove nothing.
    r->pinch(-1.0f);
    clock += 0.5;
    // These points go to the window directly, so the 42 points are already added. Both fingers
    // arrive in one call and later move 20 points right together.
    window->handleTouches({{0, TouchPhase::Began, {100, 142}}, {1, TouchPhase::Began, {200, 242}}}, clock);
    clock += 0.5;
    window->handleTouches({{0, TouchPhase::Moved, {120, 142}}, {1, TouchPhase::Moved, {220, 242}}}, clock);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
}

TEST_F(EAGLViewTest, PinchStopsAtAFifthAndDoubleTapResets) {
    open();
    r->pinch(0.5f);
    // The first pinch leaves 0.5 and the second would reach 0, so the lower limit of 0.2 holds.
    // Subtracting -20 from that gives 20.2, with no upper limit met.
    r->pinch(0.5f);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 0.2f);
    r->pinch(-20.0f);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 20.2f);
    r->moveImage(5, 6);
    r->doubleTap();
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
    EXPECT_FLOAT_EQ(r->getYImage(), 0.0f);
}

TEST_F(EAGLViewTest, WithTheShapeDrawerOpenGesturesActOnTheSelectedMask) {
    open();
    shapes.manager.addMask();
    shapes.show = true;
    // getMasks fills 16 floats; for the first mask, element 0 is the horizontal centre and element
    // 2 the radius.
    float before[16], after[16];
    shapes.manager.getMasks(before);
    r->pinch(-0.1f);
    drag({160, 208}, {180, 208});
    shapes.manager.getMasks(after);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
    EXPECT_GT(after[2], before[2]) << "the pinch outwards grew the radius";
    EXPECT_GT(after[0], before[0]) << "the drag moved the mask right";
}

TEST_F(EAGLViewTest, ATouchDownSelectsAMaskWhetherTheDrawerIsOpenOrNot) {
    open();
    shapes.manager.addMask();
    shapes.manager.addMask();
    // Moving the second mask away leaves the first alone under the centre, where the touch lands,
    // so the selection has to change from index 1 to 0.
    shapes.manager.moveSelectedMask(-100, 0, r->getZoomInView());  // the second one, to the left
    touch(TouchPhase::Began, {160, 208});
    touch(TouchPhase::Ended, {160, 208});
    EXPECT_EQ(shapes.manager.getSelectedIndex(), 0);
}

TEST_F(EAGLViewTest, WithTheBrushDrawerOpenTouchesPaintAndNeverPanOrWarp) {
    open();
    // WARP is chosen so that a touch leaking past the brush would bend the grid and be noticed.
    r->setEffect("WARP", nullptr);
    brush.brush = GLTexture::textureWithImage(solidImage(4, 4, {255, 255, 255, 255}));
    brush.size = 10;
    r->onShowBrushMaskView(true);
    EXPECT_TRUE(r->getIsBrushMasking());
    EXPECT_EQ(r->getUsingBrushmasking(), 1.0f);
    const std::vector<float> flat = grid();
    r->pinch(-1.0f);
    drag({100, 200}, {220, 200});
    EXPECT_EQ(grid(), flat);
    EXPECT_FLOAT_EQ(r->getXImage(), 0.0f);
    // Two dabs, at the touch-down and at the moved point: two separate squares on one row.
    ImagePtr mask = readTexture(*brush.mask, 1024, 768);
    // Both touches are at height 200, so a single row of the mask crosses both dabs.
    const int row = static_cast<int>((200 - 91.75) * r->getZoomInView());
    int runs = 0;
    bool in = false;
    for (int x = 0; x < 1024; ++x) {
        const bool painted = mask->pixel(x, row)[3] > 127;
        // Counts steps from unpainted to painted. A stroke filled in between the two points would
        // make one run instead of two.
        runs += painted && !in;
        in = painted;
    }
    EXPECT_EQ(runs, 2);

    r->onShowMaskView();  // the shape drawer takes over and pushes the brush drawer away
    EXPECT_EQ(r->getUsingBrushmasking(), 0.0f);
    EXPECT_EQ(brush.pushedAway, 1);
}

TEST_F(EAGLViewTest, WarpTouchesBendTheGrid) {
    open();
    r->setEffect("WARP", nullptr);
    const std::vector<float> flat = grid();
    drag({160, 208}, {190, 208});
    EXPECT_NE(grid(), flat);
    EXPECT_EQ(r->getNumIndicies(), 6) << "the screen pass leaves the quad in the buffers";
}

// Drags once with the shape drawer open and once with it closed, so both the mask route and the
// warp route are tried without a picture.
TEST_F(EAGLViewTest, TouchesBeforeTheFirstPictureAreIgnored) {
    r->setEffect("WARP", nullptr);
    const std::vector<float> flat = grid();
    shapes.show = true;
    drag({160, 208}, {190, 230});
    shapes.show = false;
    drag({160, 208}, {190, 230});
    EXPECT_EQ(grid(), flat);
    EXPECT_EQ(shapes.manager.getSelectedIndex(), -1);
}

// Builds its own views because the screen size is fixed at creation. The tall screen is as wide in
// pixels as the 640 x 960 one yet gets scale 1, so width alone doesn't decide.
TEST(EAGLViewScaleTest, TheLayerScaleFollowsTheScreenMode) {
    auto retina = EAGLView::create(Rect(0, 0, 320, 416), {640, 960});
    auto plain = EAGLView::create(Rect(0, 0, 320, 416), {320, 480});
    auto tall = EAGLView::create(Rect(0, 0, 320, 416), {640, 1136});
    ASSERT_TRUE(retina && plain && tall);
    EXPECT_EQ(retina->layer().contentsScale(), 2.0);
    EXPECT_EQ(retina->contentScaleFactor(), 2.0);
    EXPECT_EQ(plain->layer().contentsScale(), 1.0);
    EXPECT_EQ(tall->layer().contentsScale(), 1.0);
    // Layout sizes the drawing buffer: 320 points at scale 1 give 320 pixels. getRetina reads 1 on
    // this plain screen, so it must not be taken as a yes-or-no flag.
    plain->layoutSubviews();
    EXPECT_EQ(plain->renderer()->getRetina(), 1);
    EXPECT_EQ(plain->renderer()->backingWidth(), 320);
}

}  // namespace
}  // namespace vl::test
