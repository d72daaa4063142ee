/*
 * Drives the sharing sheet as a user would, by tapping its buttons in a window, and checks what is
 * then on screen and on disk. A tap on a favourite goes through the service and ends in an alert,
 * while "More..." swaps the short list for the full one under the same SharingSheet. The last test
 * pins down ownership: the window showing the sheet keeps it alive, not the caller.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "UiTouch.h"
#include "platform/base/UserDefaults.h"
#include "platform/services/ShareServices.h"
#include "platform/services/SharingService.h"
#include "platform/services/SharingSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"

namespace fs = std::filesystem;
using namespace vl;

namespace {

// Answers for the image favourites alone; every other key is absent, so the service's defaults
// apply.
class ImageFavourites : public ShareConfiguration {
public:
    std::optional<ShareValue> valueForKey(const std::string& key, const View*) const override {
        if (key == "defaultFavoriteImageSharers") return std::vector<std::string>{"photoalbum", "mail", "tumblr"};
        return std::nullopt;
    }
};

class SharingSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        home = fs::temp_directory_path() / ("vl-sheet-" + std::to_string(::getpid()));
        fs::remove_all(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (home / "Pictures").c_str(), 1);
        defaults = std::make_unique<UserDefaults>((home / "defaults.json").string());
        service = std::make_unique<SharingService>(*defaults, makeShareServices());
        service->setConfiguration(std::make_shared<ImageFavourites>());
        screen = std::make_shared<View>(Rect{0, 0, 320, 480});
        window.addSubview(screen);
    }
    void TearDown() override { fs::remove_all(home); }

    ShareItem item() {
        return {ShareItemKind::Image, Image::create(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)), "Image", "Vistelune"};
    }
    // Reads the buttons by index, so the position of a title here is the index tapButton() takes.
    std::vector<std::string> titles(ActionSheet* sheet) {
        std::vector<std::string> t;
        for (int i = 0; i < sheet->numberOfButtons(); ++i) t.push_back(sheet->buttonTitleAtIndex(i));
        return t;
    }
    void tapButton(ActionSheet* sheet, int index) {
        Button* b = sheet->buttonAtIndex(index);
        // Fingers touch in window coordinates, so the middle of the button is converted with a
        // null target view.
        fingers.tap(b->convertPointToView({b->bounds().midX(), b->bounds().midY()}, nullptr));
        // Moves the clock on after the tap, so that what the tap set going can play out before the
        // test looks.
        fingers.wait(0.5);
    }
    // Returns the first alert among the window's overlays, or null if there is none. Overlays are
    // of mixed kinds, hence the cast. The window owns the result.
    AlertView* shownAlert() {
        for (auto& o : window.overlays())
            if (auto* a = dynamic_cast<AlertView*>(o.get())) return a;
        return nullptr;
    }

    fs::path home;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<SharingService> service;
    Window window;
    // Must stay below window, since members are initialised in the order of declaration and this
    // one takes the window.
    test::Fingers fingers{window};
    ViewPtr screen;
};

}  // namespace

TEST_F(SharingSheetTest, ChosenFavouriteSharesAndTellsTheOutcome) {
    auto sheet = SharingSheet::show(item(), screen.get(), *service);
    ASSERT_TRUE(sheet->actionSheet()->isVisible());
    EXPECT_EQ(titles(sheet->actionSheet()),
              (std::vector<std::string>{"Save to Photo Album", "Mail", "Tumblr", "More...", "Cancel"}));
    tapButton(sheet->actionSheet(), 0);
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Success");
    EXPECT_EQ(alert->message(), "Image saved to Photo Album.");
    // The distance from the first entry to the end iterator counts the files: one tap saved
    // exactly one picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "Pictures/Vistelune"), fs::directory_iterator()), 1);
}

TEST_F(SharingSheetTest, MoreShowsTheFullListAndCancelSharesNothing) {
    auto sheet = SharingSheet::show(item(), screen.get(), *service);
    // Index 3 is "More...", right after the three favourites.
    tapButton(sheet->actionSheet(), 3);
    ASSERT_TRUE(sheet->actionSheet()->isVisible());
    // actionSheet() is asked for again because the full list has taken the place of the first one;
    // an earlier pointer must not be kept across the tap.
    EXPECT_EQ(titles(sheet->actionSheet()),
              (std::vector<std::string>{"Save to Photo Album", "Mail", "Copy", "Print", "Facebook", "Twitter",
                                        "Flickr", "Tumblr", "Cancel"}));
    // Cancel comes after the eight services, at index 8.
    tapButton(sheet->actionSheet(), 8);
    EXPECT_TRUE(window.overlays().empty());
    EXPECT_FALSE(fs::exists(home / "Pictures/Vistelune"));
}

TEST_F(SharingSheetTest, WithoutAnItemOnlyCancelIsOffered) {
    auto sheet = SharingSheet::show(std::nullopt, screen.get(), *service);
    EXPECT_EQ(titles(sheet->actionSheet()), (std::vector<std::string>{"Cancel"}));
}

TEST_F(SharingSheetTest, ASheetLivesWhileItsWindowShowsItAndNoLonger) {
    auto offScreen = std::make_shared<View>(Rect{0, 0, 320, 480});
    // The returned shared pointer lasts only for this statement, so whatever keeps the sheet alive
    // afterwards is not the test. The view is in no window, so nothing does.
    std::weak_ptr<SharingSheet> weak = SharingSheet::show(item(), offScreen.get(), *service);
    EXPECT_TRUE(weak.expired()) << "asked for off screen";

    weak = SharingSheet::show(item(), screen.get(), *service);
    ASSERT_FALSE(weak.expired()) << "shown";
    // The locked pointer lives to the end of the statement: it holds the sheet during the tap but
    // no longer when the next line checks.
    tapButton(weak.lock()->actionSheet(), 3);
    ASSERT_FALSE(weak.expired()) << "the full list replaced the favourites";

    // This window is on the heap so that it can be destroyed in mid-test. The view is held
    // separately and outlives it, which shows that the sheet goes with the window and not with the
    // view.
    auto closing = std::make_unique<Window>();
    auto view = std::make_shared<View>(Rect{0, 0, 320, 480});
    closing->addSubview(view);
    weak = SharingSheet::show(item(), view.get(), *service);
    ASSERT_FALSE(weak.expired());
    closing.reset();
    EXPECT_TRUE(weak.expired()) << "never dismissed, but its window has gone";
}
