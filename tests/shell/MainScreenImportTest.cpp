// The main screen's side of photo import: the source sheet, the missing camera, a pick, a cancel, the size
// choice.

#include "MainScreenFixture.h"

#include "effects/Flip.h"
#include "effects/Input.h"
#include "platform/base/Paths.h"
#include "platform/graphics/Photo.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

// Returns the first visible alert among the window's overlays, or null. Hidden alerts are passed
// over, so null after a dismissal means that none is showing.
AlertView* shownAlert(Window* w) {
    for (auto& o : w->overlays())
        if (auto* a = dynamic_cast<AlertView*>(o.get()); a && a->isVisible()) return a;
    return nullptr;
}

TEST_F(MainScreenTest, ThePhotoButtonOffersLibraryAndCameraAndAMissingCameraSaysSo) {
    // This call also creates the settings folder, which the stream below cannot do. The file is
    // then written again with the machine and a camera path that does not exist, and needs its own
    // reload.
    setMachine("iPhone3,1");
    std::ofstream(home / ".config/vistelune/settings.json")
        << R"({"machine": "iPhone3,1", "cameraDevice": "/nonexistent/video0"})";
    Settings::reload();
    screen->mode1(nullptr);
    // Any effect other than INPUT would do: the test ends by checking that a failed camera request
    // leaves it current.
    menu->selectItem(2, false);  // FLIP

    tap(screen->buttonFile());
    ActionSheet* sheet = screen->actionSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->numberOfButtons(), 2);
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), "Image from Library");
    EXPECT_EQ(sheet->buttonTitleAtIndex(1), "Take Photo");
    tap(sheet->buttonAtIndex(1));
    // Lets the sheet's dismissal run to its end; the checks after it depend on that.
    RunLoop::main().advance(1);
    EXPECT_EQ(screen->actionSheet(), nullptr);  // released once it has gone

    AlertView* alert = shownAlert(app->window());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "Camera is not available");
    ASSERT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "Cancel");
    tap(alert->buttonAtIndex(0));
    RunLoop::main().advance(1);
    EXPECT_EQ(shownAlert(app->window()), nullptr);
    EXPECT_NE(dynamic_cast<Flip*>(r->currentEffect()), nullptr);
    EXPECT_EQ(screen->picker(), nullptr);
}

// Unlike the missing camera, which leaves FLIP in place, a cancel goes back to INPUT while group 1
// stays open.
TEST_F(MainScreenTest, CancellingThePickerMakesInputCurrentInTheOpenGroup) {
    screen->mode1(nullptr);
    menu->selectItem(2, false);
    screen->presentPhotoLibrary();
    ASSERT_NE(screen->picker(), nullptr);
    EXPECT_EQ(screen->modalViewController(), screen->picker());
    // The delegate method is called directly, as the picker would on a cancel, so the test does
    // not depend on the picker's own views.
    screen->imagePickerControllerDidCancel(screen->picker());
    RunLoop::main().advance(1);
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    EXPECT_TRUE(screen->groupButton(1)->isSelected());
    EXPECT_EQ(screen->picker(), nullptr);
    EXPECT_EQ(screen->modalViewController(), nullptr);
}

TEST_F(MainScreenTest, APickGoesThroughTheSizeChooserIntoTheRenderer) {
    setMachine("iPhone3,1");
    screen->mode1(nullptr);
    menu->selectItem(2, false);
    screen->presentPhotoLibrary();
    ASSERT_NE(screen->picker(), nullptr);
    // The picked image is built in memory at 600 by 400, so no photo file is needed and the size
    // worked out below is known exactly.
    screen->imagePickerControllerDidFinishPickingMediaWithInfo(
        screen->picker(), {Photo::fromImage(solidImage(600, 400, {10, 200, 30, 255}), "photo"), ""});
    RunLoop::main().advance(1);

    // Until a size is chosen the previous effect stays, with the group closed and the bars out of sight.
    for (int g = 1; g <= 4; ++g) EXPECT_FALSE(screen->groupButton(g)->isSelected());
    EXPECT_TRUE(menu->isHidden());
    EXPECT_FALSE(screen->slidesBar()->isVisible());
    EXPECT_NE(dynamic_cast<Flip*>(r->currentEffect()), nullptr);
    ProjectSizeView* chooser = screen->psView();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->superview(), screen->view());
    // The chooser is 20 points taller than the screen's view it is placed in.
    EXPECT_EQ(chooser->frame(), (Rect{0, 0, 320, screen->view()->frame().height() + 20}));
    ASSERT_NE(chooser->actionSheet(), nullptr);
    EXPECT_EQ(chooser->actionSheet()->buttonTitleAtIndex(0), "Large 1024");

    tap(chooser->actionSheet()->buttonAtIndex(0));
    RunLoop::main().advance(1);
    // The longer side becomes 1024, so this small picture is enlarged. The height keeps the
    // proportions: 400 * 1024 / 600 = 682.67, rounded to 683.
    EXPECT_EQ(imageWidth, 1024);
    EXPECT_EQ(imageHeight, 683);
    EXPECT_EQ(chooser->superview(), nullptr);
    EXPECT_NE(dynamic_cast<Input*>(r->currentEffect()), nullptr);
    EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
}

// A photo whose header reads but whose data breaks off is found out when the chooser decodes it: the alert shows
// over the picker, which stays for another pick, and nothing else changes.
TEST_F(MainScreenTest, ADamagedPhotoIsSaidOverThePickerWhichStays) {
    std::string jpeg;
    ASSERT_TRUE(paths::readFile(std::string(VISTELUNE_FIXTURES_DIR) + "/chelsea.jpg", jpeg));
    // Half of the file keeps the header at the front, so opening the photo works and only the full
    // decode fails.
    jpeg.resize(jpeg.size() / 2);
    ASSERT_TRUE(paths::writeFileAtomically((home / "Pictures/cut.jpg").string(), jpeg));
    screen->mode1(nullptr);
    menu->selectItem(2, false);  // FLIP
    screen->presentPhotoLibrary();
    ASSERT_NE(screen->picker(), nullptr);
    PhotoPtr photo = Photo::open((home / "Pictures/cut.jpg").string());
    ASSERT_NE(photo, nullptr);  // its header is fine

    // The capture wraps just the delegate call, so the log holds what that call wrote. It has to
    // name the file, which tells which photo was damaged.
    testing::internal::CaptureStderr();
    screen->imagePickerControllerDidFinishPickingMediaWithInfo(screen->picker(), {photo, photo->name()});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cut.jpg"), std::string::npos) << log;
    RunLoop::main().advance(1);
    AlertView* alert = shownAlert(app->window());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), PhotoPickerController::kPhotoUnreadable);
    EXPECT_NE(screen->picker(), nullptr);
    EXPECT_EQ(screen->modalViewController(), screen->picker());
    // No chooser is left on the screen. Group 1 is still open and FLIP still current, whereas a
    // good pick closes the group at this point.
    EXPECT_EQ(screen->psView(), nullptr);
    EXPECT_TRUE(screen->groupButton(1)->isSelected());
    EXPECT_NE(dynamic_cast<Flip*>(r->currentEffect()), nullptr);
}

}  // namespace
}  // namespace vl::test
