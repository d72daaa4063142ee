// Editing on the main screen: the view gestures, the slides bar, and apply and save with real GL.

#include "MainScreenFixture.h"

#include "effects/Input.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/JPEGEncoder.h"
#include "platform/base/Paths.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

// Left half dark red, right half light blue: a mirror turns it round.
ImagePtr halves(int w, int h) {
    return makeImage(w, h, [w](int x, int) { return x < w / 2 ? Rgba{160, 20, 20, 255} : Rgba{40, 120, 220, 255}; });
}

// The sheet over the window now (null when none).
ActionSheet* shownSheet(Window* w) {
    for (auto& o : w->overlays())
        if (auto* s = dynamic_cast<ActionSheet*>(o.get()); s && s->isVisible()) return s;
    return nullptr;
}

ImagePtr workingFile() { return ImageDecoder::decodeFile(paths::documentsDir() + "/Vistelune"); }

// The colour of a pixel within a few steps (the file is a JPEG).
::testing::AssertionResult near(const Image& image, int x, int y, Rgba want) {
    const uint8_t* p = image.pixel(x, y);
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(p[c]) - int(want[c])) > 6)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << " "
                                                 << int(p[1]) << " " << int(p[2]);
    return ::testing::AssertionSuccess();
}

TEST_F(MainScreenTest, PinchStepsStartAtZeroAndDoubleTapResets) {
    r->openImage(halves(400, 300), true);
    const Point c = inGLView(160, 200);
    auto fingers = [&](double d, TouchPhase phase) {
        clock += 0.05;
        app->window()->handleTouches({{1, phase, {c.x - d / 2, c.y}}, {2, phase, {c.x + d / 2, c.y}}}, clock);
        RunLoop::main().runPending();
    };
    fingers(100, TouchPhase::Began);
    fingers(120, TouchPhase::Moved);  // begins at scale 1.2: a step of 0
    fingers(150, TouchPhase::Moved);  // 1.2 - 1.5
    fingers(150, TouchPhase::Ended);
    EXPECT_NEAR(r->getZoomImage(), 1.3f, 1e-5);

    // A 3-second press and a two-finger turn change nothing.
    clock += 1;
    touch(TouchPhase::Began, c);
    RunLoop::main().advance(3.5);
    clock += 3.5;
    touch(TouchPhase::Ended, c);
    clock += 1;
    app->window()->handleTouches({{1, TouchPhase::Began, {c.x - 50, c.y}}, {2, TouchPhase::Began, {c.x + 50, c.y}}}, clock);
    clock += 0.05;
    app->window()->handleTouches({{1, TouchPhase::Moved, {c.x, c.y - 50}}, {2, TouchPhase::Moved, {c.x, c.y + 50}}}, clock);
    clock += 0.05;
    app->window()->handleTouches({{1, TouchPhase::Ended, {c.x, c.y - 50}}, {2, TouchPhase::Ended, {c.x, c.y + 50}}}, clock);
    RunLoop::main().runPending();
    EXPECT_NEAR(r->getZoomImage(), 1.3f, 1e-5);
    EXPECT_FLOAT_EQ(r->getXImage(), 0);

    // A double tap anywhere on the screen's view: fitted zoom, no pan.
    r->moveImage(12, 7);
    clock += 1;
    for (int i = 0; i < 2; ++i) {
        touch(TouchPhase::Began, {300, 470});
        touch(TouchPhase::Ended, {300, 470});
    }
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
    EXPECT_FLOAT_EQ(r->getXImage(), 0);
    EXPECT_FLOAT_EQ(r->getYImage(), 0);
}

TEST_F(MainScreenTest, TheSlidesBarSlidesAndSwallowsDragsOnItsBackground) {
    SlidesBar bar({0, 300, 320, 400});
    EXPECT_DOUBLE_EQ(bar.alpha(), SlidesBar::kCreatedAlpha);
    EXPECT_FALSE(bar.isVisible());
    bar.show();
    EXPECT_EQ(bar.frame(), (Rect{0, 375, 320, 50}));
    EXPECT_DOUBLE_EQ(bar.alpha(), 0.7);
    EXPECT_TRUE(bar.isVisible());
    bar.hide();
    bar.show();  // what a group button does while the menu is open
    EXPECT_EQ(bar.frame(), (Rect{0, 375, 320, 50}));
    bar.hide();
    EXPECT_EQ(bar.frame(), (Rect{0, 480, 320, 50}));
    EXPECT_DOUBLE_EQ(bar.alpha(), 0.0);

    r->openImage(halves(400, 300), true);
    r->pinch(-1.0f);  // zoomed in, so a drag pans
    screen->slidesBar()->show();
    drag(inGLView(300, 400), inGLView(200, 300));
    EXPECT_FLOAT_EQ(r->getXImage(), 0);
    EXPECT_FLOAT_EQ(r->getYImage(), 0);
    drag(inGLView(300, 250), inGLView(200, 200));
    EXPECT_NE(r->getXImage(), 0.0f);
}

TEST_F(MainScreenTest, ApplyBakesTheEffectIntoTheWorkingImageAndItsFile) {
    r->openImage(halves(400, 300), true);
    ASSERT_TRUE(near(*workingFile(), 50, 150, {160, 20, 20, 255}));
    screen->mode1(nullptr);
    menu->selectItem(2, false);  // FLIP: mirrors left and right at full opacity
    screen->applyClicked(nullptr);
    ImagePtr baked = workingFile();
    ASSERT_TRUE(baked);
    EXPECT_EQ(baked->pixelWidth(), 400);
    EXPECT_TRUE(near(*baked, 50, 150, {40, 120, 220, 255}));
    EXPECT_TRUE(near(*baked, 350, 150, {160, 20, 20, 255}));
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);

    // CROP, then apply: the crop (the whole picture, untouched) opens as the new working image.
    menu->selectItem(1, false);
    ASSERT_TRUE(r->getIsCroping());
    screen->applyClicked(nullptr);
    EXPECT_FALSE(r->getIsCroping());
    EXPECT_EQ(screen->eaglView()->cropView(), nullptr);
    ImagePtr cropped = workingFile();
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->pixelWidth(), 400);
    EXPECT_TRUE(near(*cropped, 50, 150, {40, 120, 220, 255}));
}

TEST_F(MainScreenTest, SaveShowsTheSharingSheetWithOrWithoutAPicture) {
    screen->saveImage(nullptr);
    ActionSheet* empty = shownSheet(app->window());
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->numberOfButtons(), 1);
    EXPECT_EQ(empty->buttonTitleAtIndex(0), "Cancel");
    tap(empty->buttonAtIndex(0));
    RunLoop::main().advance(1);

    r->openImage(halves(400, 300), true);
    tap(app->window()->viewWithName("saveButton"));
    ActionSheet* sheet = shownSheet(app->window());
    ASSERT_TRUE(sheet && sheet->numberOfButtons() > 1);
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), "Save to Photo Album");
    tap(sheet->buttonAtIndex(0));
    std::vector<std::filesystem::path> saved;
    for (auto& e : std::filesystem::directory_iterator(paths::albumDir())) saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    ImagePtr picture = ImageDecoder::decodeFile(saved[0].string());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(near(*picture, 50, 150, {160, 20, 20, 255}));
}

}  // namespace
}  // namespace vl::test
