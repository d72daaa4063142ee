#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "UiTouch.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"

namespace vl {
namespace {

// Writes down every call in order; lets go of the sheet when told it closed, as the photo screen does.
class Recorder : public ActionSheetDelegate, public AlertViewDelegate {
public:
    void actionSheetClickedButtonAtIndex(ActionSheet*, int i) override { calls.push_back("clicked " + std::to_string(i)); }
    void actionSheetWillDismissWithButtonIndex(ActionSheet*, int i) override { calls.push_back("will " + std::to_string(i)); }
    void actionSheetDidDismissWithButtonIndex(ActionSheet* s, int i) override {
        calls.push_back("did " + std::to_string(i));
        if (held.get() == s) held.reset();
    }
    void alertViewClickedButtonAtIndex(AlertView*, int i) override { calls.push_back("alert clicked " + std::to_string(i)); }
    void alertViewDidDismissWithButtonIndex(AlertView*, int i) override { calls.push_back("alert did " + std::to_string(i)); }
    std::vector<std::string> calls;
    std::shared_ptr<ActionSheet> held;
};

class UiSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        main = std::make_shared<View>(Rect{0, 0, 320, 480});
        window.addSubview(main);
        photoButton = Button::create({10, 10, 60, 40});
        photoButton->addTarget(ControlEvent::TouchUpInside, [this](Control*) { ++photoTaps; });
        main->addSubview(photoButton);
    }
    static Point centerOf(Button* b) { return b->convertPointToView({b->bounds().midX(), b->bounds().midY()}, nullptr); }

    Window window;
    test::Fingers fingers{window};
    ViewPtr main;
    std::shared_ptr<Button> photoButton;
    Recorder recorder;
    int photoTaps = 0;
};

TEST_F(UiSheetTest, ActionSheetGivesTheTouchedButtonsIndexThenCloses) {
    recorder.held = ActionSheet::create({}, &recorder);
    ActionSheet* sheet = recorder.held.get();
    EXPECT_EQ(sheet->addButtonWithTitle("Image from Library"), 0);
    EXPECT_EQ(sheet->addButtonWithTitle("Take Photo"), 1);
    sheet->showFromRect(photoButton->bounds(), photoButton.get(), false);
    ASSERT_TRUE(sheet->isVisible());
    // Buttons in the order added, top to bottom, on the screen.
    Rect b0 = sheet->buttonAtIndex(0)->frame(), b1 = sheet->buttonAtIndex(1)->frame();
    EXPECT_LT(b0.maxY(), b1.minY());
    EXPECT_LE(b1.maxY(), 480);
    EXPECT_EQ(sheet->buttonTitleAtIndex(1), "Take Photo");

    // While it is up, nothing beneath takes touches and it stays.
    fingers.tap(centerOf(photoButton.get()));
    EXPECT_EQ(photoTaps, 0);
    EXPECT_TRUE(recorder.calls.empty());

    fingers.tap(centerOf(sheet->buttonAtIndex(1)));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"clicked 1", "will 1", "did 1"}));
    EXPECT_EQ(recorder.held, nullptr);  // released inside the call; nothing touched it afterwards
    EXPECT_TRUE(window.overlays().empty());
    fingers.tap(centerOf(photoButton.get()));
    EXPECT_EQ(photoTaps, 1);
}

TEST_F(UiSheetTest, ActionSheetShownInAViewSlidesUpAndTakesTouchesAtOnce) {
    auto sheet = ActionSheet::create("Size", &recorder);
    for (const char* t : {"Large 1024", "Medium 800", "Medium 640"}) sheet->addButtonWithTitle(t);
    sheet->showInView(main.get());
    EXPECT_GT(sheet->presentationFrame().minY(), 0);  // still below, on its way up
    fingers.tap(centerOf(sheet->buttonAtIndex(2)));
    EXPECT_EQ(recorder.calls.front(), "clicked 2");
    EXPECT_FALSE(sheet->isVisible());

    // Not on a window: nothing shows, one log line says why.
    test::LogCapture log;
    auto loose = std::make_shared<View>();
    auto other = ActionSheet::create({}, &recorder);
    other->showInView(loose.get());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(UiSheetTest, AlertShowsItsMessageAndReportsItsButton) {
    {
        auto alert = AlertView::create({}, "Camera is not available", &recorder, "Cancel");
        alert->show(&window);
    }  // the window keeps it while shown
    ASSERT_EQ(window.overlays().size(), 1u);
    auto* alert = dynamic_cast<AlertView*>(window.overlays()[0].get());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_NE(window.overlays()[0]->viewWithName("Cancel"), nullptr);
    bool messageShown = false;
    for (auto& v : alert->subviews()) messageShown |= v->text() == "Camera is not available";
    EXPECT_TRUE(messageShown);
    fingers.tap(centerOf(photoButton.get()));
    EXPECT_EQ(photoTaps, 0);
    fingers.tap(centerOf(alert->buttonAtIndex(0)));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"alert clicked 0", "alert did 0"}));
    EXPECT_TRUE(window.overlays().empty());

    // Several buttons: cancel first, then the others in order.
    auto two = AlertView::create("Success", "Image saved to Photo Album.", nullptr, "Ok", {"More", "Again"});
    EXPECT_EQ(two->numberOfButtons(), 3);
    EXPECT_EQ(two->buttonTitleAtIndex(2), "Again");
}

}  // namespace
}  // namespace vl
