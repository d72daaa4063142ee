// Start-up: the screen as the launch leaves it, the rating prompt's settings, the sharing configuration, and
// the routing of opened URLs.

#include "MainScreenFixture.h"

#include "effects/Input.h"
#include "masks/BrushMaskManagerView.h"
#include "masks/MaskManagerView.h"
#include "platform/base/Log.h"
#include "platform/services/SharingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toolbar.h"
#include "shell/ShareConfigurator.h"

namespace vl::test {
namespace {

// Checks what the launch leaves behind: where the views lie and which of them a touch reaches, the
// toolbar's buttons, the rating prompt and sharing set-up, and which opened URLs go to the
// Facebook handler. The tests work on the fixture's running app, so they begin after a launch has
// already happened. The two helpers find a view by its type and clip a view to the window.
// Handlers and log sinks installed here are global and refer to a test's locals, so the test takes
// them out again before it ends.
template <class T>
T* subviewOf(View* parent) {
    // Looks at direct children alone, in subview order, and returns the first whose class is T or
    // derives from it. The pointer is borrowed; the parent keeps ownership.
    for (auto& v : parent->subviews())
        if (auto* t = dynamic_cast<T*>(v.get())) return t;
    return nullptr;
}

// Converts to window coordinates and clips to 320 x 480, so a view wholly outside gives an empty
// rectangle. Hidden flags and alpha play no part: this tells where a view lies, not whether it is
// drawn.
Rect onScreen(View* v) { return v->convertRectToView(v->bounds(), nullptr).intersection({0, 0, 320, 480}); }

TEST_F(MainScreenTest, StartsWithNoGroupAnEmptyMenuAndOnlyTheShapeDrawersButtonInSight) {
    for (int g = 1; g <= 4; ++g) EXPECT_FALSE(screen->groupButton(g)->isSelected()) << g;
    EXPECT_FALSE(screen->items().has_value());
    EXPECT_EQ(menu->numberOfItems(), 0);
    EXPECT_FALSE(menu->isHidden());
    // The renderer's plain pass-through: no effect has put controls anywhere.
    EXPECT_NE(r->currentEffect(), nullptr);
    // The cast would also give null for a missing effect, so this means something only together
    // with the check above.
    EXPECT_EQ(dynamic_cast<Input*>(r->currentEffect()), nullptr);

    SlidesBar* bar = screen->slidesBar();
    EXPECT_TRUE(bar->subviews().empty());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->frame(), SlidesBar::kHiddenFrame);
    EXPECT_EQ(bar->alpha(), 0.0);

    auto* brush = subviewOf<BrushMaskManagerView>(screen->eaglView());
    auto* shapes = subviewOf<MaskManagerView>(screen->eaglView());
    // Both pointers are dereferenced below, so a missing drawer has to end the test here.
    ASSERT_TRUE(brush && shapes);
    EXPECT_TRUE(onScreen(brush).isEmpty());
    // Of the shape drawer only its show button, at x 0 to 43 of the GL view.
    const Rect button = shapes->showMaskButton()->convertRectToView(shapes->showMaskButton()->bounds(), screen->eaglView());
    EXPECT_DOUBLE_EQ(button.origin.x, 0);
    EXPECT_DOUBLE_EQ(button.maxX(), 43);
    for (Button* hidden : {shapes->addMaskButton(), shapes->deleteMaskButton(), shapes->modeMaskButton()})
        EXPECT_TRUE(onScreen(hidden).isEmpty());

    // Touches below the menu's strip and beside that button reach the engine.
    Window* w = app->window();
    EXPECT_EQ(w->hitTestWindow(inGLView(160, 200)), screen->eaglView());
    EXPECT_EQ(w->hitTestWindow(inGLView(200, 400)), screen->eaglView());
    // x 20 falls inside the button's 0 to 43, and y is taken from the drawer's own frame, so the
    // point follows the drawer if it is moved.
    EXPECT_EQ(w->hitTestWindow(inGLView(20, shapes->frame().origin.y + 25)), shapes->showMaskButton());
    View* inStrip = w->hitTestWindow(inGLView(160, 20));
    ASSERT_NE(inStrip, nullptr);
    // The deepest view under the point wins, which may be the menu itself or something inside it.
    EXPECT_TRUE(inStrip == menu || inStrip->isDescendantOf(menu));
}

TEST_F(MainScreenTest, TheToolbarHoldsItsSevenButtonsWithTheirActions) {
    struct Row {
        const char* name;
        Rect frame;
    } rows[] = {
        {"buttonFile", {0, 0, 45, 45}},  {"aButton1d", {45, 0, 45, 44}},   {"aButton1c", {92, 0, 45, 44}},
        {"aButton1a", {139, 0, 45, 44}}, {"aButton1b", {186, 0, 45, 44}},  {"applyButton", {231, 0, 45, 45}},
        {"saveButton", {275, 0, 45, 45}},
    };
    Toolbar* bar = screen->toolbar();
    EXPECT_DOUBLE_EQ(bar->alpha(), 0.7);
    for (const Row& row : rows) {
        auto* b = dynamic_cast<Button*>(bar->viewWithName(row.name));
        // Null means either no view of that name or one that is not a button.
        ASSERT_NE(b, nullptr) << row.name;
        EXPECT_EQ(b->frame(), row.frame) << row.name;
        // The lookup by name does not prove a direct child, and the frames above are relative to
        // the parent, so the parent is checked too.
        EXPECT_EQ(b->superview(), bar) << row.name;
        EXPECT_NE(b->imageForState(ControlStateNormal), nullptr) << row.name;
        // Half a point above the lower edge: a button 45 high is touched at y 44.5, one 44 high at
        // 43.5. Hit testing from the window then shows whether a neighbouring view covers that
        // last row.
        const Point bottomRow = b->convertPointToView({b->bounds().midX(), b->bounds().maxY() - 0.5}, nullptr);
        EXPECT_EQ(app->window()->hitTestWindow(bottomRow), b) << row.name << "'s bottom row cannot be touched";
    }
    EXPECT_EQ(screen->eaglView()->frame().size, (Size{320, 416}));
}

TEST_F(MainScreenTest, TheLaunchConfiguresTheRatingPromptFirstAndTheSharingServiceOnce) {
    // Read back between the class set-up and the launch.
    EXPECT_DOUBLE_EQ(promptDaysBeforeLaunch, 1.0);
    EXPECT_EQ(promptUsesBeforeLaunch, 1);
    RatingPrompt& prompt = RatingPrompt::shared();
    EXPECT_FALSE(prompt.debug());
    EXPECT_EQ(prompt.appStoreID(), Settings::string("storeIdentifier"));
    // Two empty strings would pass the comparison above, so the identifier must also hold
    // something.
    EXPECT_FALSE(prompt.appStoreID().empty());
    // With no address of its own, "Rate It Now" opens the store page of the settings.
    EXPECT_EQ(prompt.ratingsURL(), Settings::string("storeURL"));

    const ShareConfiguration* installed = SharingService::shared().configuration();
    EXPECT_NE(dynamic_cast<const ShareConfigurator*>(installed), nullptr);
    // A second launch of the delegate keeps the configuration it installed.
    ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions(*app));
    // Compares addresses: the same object must still be installed, not an equal new one.
    EXPECT_EQ(SharingService::shared().configuration(), installed);
}

TEST_F(MainScreenTest, OnlyTheFacebookHandBackTakesOpenedURLs) {
    const std::string id = std::get<std::string>(*SharingService::shared().valueForKey("facebookAppId"));
    ASSERT_FALSE(id.empty());
    std::vector<std::string> handed;
    bool answer = false;
    // The lambda holds references to the two locals, so changing answer below changes what the
    // handler returns without installing it again.
    QuenbarAppDelegate::setFacebookHandOpenURL([&](const std::string& url) {
        handed.push_back(url);
        return answer;
    });
    struct Case {
        std::string url;
        bool handedBack;
    } cases[] = {
        {"fb" + id + "://authorize#access_token=T", true},
        {"fb" + id + "abc://authorize", true},  // a scheme that only begins with the prefix
        {"fb999999999999999://authorize", false},
        {"fb://authorize", false},
        {"https://example.org/fb" + id, false},
        {"fb" + id, false},  // no scheme at all
    };
    // Both answers are needed: with true alone, a handler's result could not be told from the true
    // that other URLs get.
    for (bool handBackAnswer : {false, true}) {
        answer = handBackAnswer;
        for (const Case& c : cases) {
            handed.clear();
            // A URL that is handed back returns the handler's answer; one that is not returns true
            // and leaves the handler uncalled.
            const bool expected = c.handedBack ? handBackAnswer : true;
            EXPECT_EQ(delegate->applicationHandleOpenURL(c.url), expected) << c.url;
            EXPECT_EQ(delegate->applicationOpenURLSourceApplicationAnnotation(c.url, "org.example", ""), expected) << c.url;
            EXPECT_EQ(app->openURL(c.url), expected) << c.url;
            // Three copies, because each of the three entry points above must call the handler
            // once with the URL unchanged.
            EXPECT_EQ(handed, c.handedBack ? std::vector<std::string>(3, c.url) : std::vector<std::string>{}) << c.url;
        }
    }
    // The handler is static and would outlive the locals it refers to.
    QuenbarAppDelegate::setFacebookHandOpenURL({});
}

TEST_F(MainScreenTest, PortraitOnlyAndAMemoryWarningOnlyLogs) {
    EXPECT_TRUE(screen->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::Portrait));
    EXPECT_TRUE(screen->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::PortraitUpsideDown));
    EXPECT_FALSE(screen->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::LandscapeLeft));
    EXPECT_FALSE(screen->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::LandscapeRight));

    // The menu is empty after launch, so a group is opened first to give it items. The chosen
    // effect then makes a reset by the memory warning noticeable.
    screen->mode1(nullptr);
    menu->selectItem(2, false);  // FLIP
    Effect* effect = r->currentEffect();
    std::vector<std::string> lines;
    LogSink previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    screen->didReceiveMemoryWarning();
    // Restored before the checks, so that later log lines no longer go to the local vector.
    setLogSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{"*******WARNING**********"});
    EXPECT_EQ(r->currentEffect(), effect);
}

}  // namespace
}  // namespace vl::test
