/*
 * Shows ActionSheet and AlertView panels in a window, taps their buttons and checks the delegate
 * calls, the blocking of what lies beneath and the layout of long texts. One Recorder serves as
 * delegate for both kinds and writes their calls into a single list, so the tests can compare
 * order as well as content. The window holds a panel in its overlays while it is shown, and a
 * sheet's owner may let go of it inside the did-dismiss call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "UiTouch.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"

namespace vl {
namespace {

// Writes down every call in order; lets go of the sheet when told it closed, as the photo screen does.
class Recorder : public ActionSheetDelegate, public AlertViewDelegate {
public:
    void actionSheetClickedButtonAtIndex(ActionSheet*, int i) override { calls.push_back("clicked " + std::to_string(i)); }
    void actionSheetWillDismissWithButtonIndex(ActionSheet*, int i) override { calls.push_back("will " + std::to_string(i)); }
    void actionSheetDidDismissWithButtonIndex(ActionSheet* s, int i) override {
        calls.push_back("did " + std::to_string(i));
        // Runs while the sheet is still making the call. The comparison keeps a sheet held
        // elsewhere from releasing the one kept here.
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
    // Valid until the did-dismiss call drops held; after the button tap below, the test looks at
    // held and the window instead.
    ActionSheet* sheet = recorder.held.get();
    EXPECT_EQ(sheet->addButtonWithTitle("Image from Library"), 0);
    EXPECT_EQ(sheet->addButtonWithTitle("Take Photo"), 1);
    // The rectangle is in the button's own coordinates. Without animation the frames read next are
    // final.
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
    // The presentation frame is the position during the animation. No wait follows, so the tap
    // meets the sheet early in its slide.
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
    // The test gave up its own pointer, so the alert is found again through the window's overlays.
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

// Bright text pixels (the panels' texts are near white; the panel and the dimmed screen are dark) in a rectangle
// of window points.
int brightPixels(const Image& shot, const Rect& r) {
    int n = 0;
    // Points become pixels at 2x, clipped to the snapshot: a rectangle of 50 x 40 points at (0,
    // 100) reads columns 0 to 99 and rows 200 to 279. Red alone is tested, which is enough to tell
    // near white from dark.
    for (int y = std::max(0, int(r.minY() * 2)); y < std::min(shot.pixelHeight(), int(r.maxY() * 2)); ++y)
        for (int x = std::max(0, int(r.minX() * 2)); x < std::min(shot.pixelWidth(), int(r.maxX() * 2)); ++x)
            n += shot.pixel(x, y)[0] > 150;
    return n;
}

TEST_F(UiSheetTest, LongTextsWrapInsideTheirPanelWhichGrowsToHoldThem) {
    const std::string message = "Flickr cannot be reached from this computer. The picture is kept in the queue and "
                                "has not been posted yet.";
    auto alert = AlertView::create("Flickr", message, nullptr, "Ok");
    alert->show(&window);
    auto sheet = ActionSheet::create("Where should the picture go? It can be saved, mailed, printed or posted.");
    sheet->addButtonWithTitle("Cancel");
    for (ButtonPanel* panel : {static_cast<ButtonPanel*>(alert.get()), static_cast<ButtonPanel*>(sheet.get())}) {
        // The alert is checked first and then closed without animation, so its text cannot be
        // counted in the sheet's snapshot.
        if (panel == sheet.get()) {
            alert->dismissWithClickedButtonIndex(0, false);
            sheet->showFromRect({}, main.get(), false);
        }
        // Gives the appearing animation time to end, so the snapshot shows the panel at rest.
        fingers.wait(0.5);
        ImagePtr shot = window.snapshot();
        // Both the panel and the label are converted to window points, so they can be compared
        // with each other and with the snapshot.
        const Rect p = panel->convertRectToView(panel->panelFrame(), nullptr);
        Label* text = nullptr;
        // Length picks out the text: the alert's message and the sheet's title both exceed 60
        // characters, while the alert's title does not.
        for (auto& v : panel->subviews())
            if (auto* l = dynamic_cast<Label*>(v.get()); l && l->text().size() > 60) text = l;
        ASSERT_NE(text, nullptr);
        const Rect t = text->convertRectToView(text->bounds(), nullptr);
        EXPECT_TRUE(t.minX() >= p.minX() && t.maxX() <= p.maxX() && t.minY() >= p.minY() && t.maxY() <= p.maxY() + 1e-9)
            << "the text's label lies inside its panel";
        EXPECT_GE(t.height(), 2 * lineHeightOfFont(text->fontName(), text->fontSize())) << "the panel grew";
        // Text that did not wrap would run across the strips beside the panel, at the height of
        // the label: here from the window's left edge to the panel, next from the panel to the
        // right edge at 320.
        EXPECT_EQ(brightPixels(*shot, {0, t.minY(), p.minX(), t.height()}), 0) << "text ran off the left";
        EXPECT_EQ(brightPixels(*shot, {p.maxX(), t.minY(), 320 - p.maxX(), t.height()}), 0) << "text ran off the right";
        EXPECT_GT(brightPixels(*shot, {t.minX(), t.minY(), t.width(), t.height() / 3}), 0) << "the first line shows";
        // A text cut off early would leave the bottom third of the label dark.
        EXPECT_GT(brightPixels(*shot, {t.minX(), t.maxY() - t.height() / 3, t.width(), t.height() / 3}), 0)
            << "the last line shows";
    }
}

}  // namespace
}  // namespace vl
