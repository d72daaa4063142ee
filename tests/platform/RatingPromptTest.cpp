#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/base/UserDefaults.h"
#include "platform/base/WorkerThread.h"
#include "platform/services/RatingPrompt.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

constexpr double kDay = 86400;

// A home of its own with an application window for the alert, a clock the test moves, and a PATH whose only
// xdg-open records its arguments.
class RatingPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("vl-rating-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "bin");
        fs::create_directories(home / "config" / "vistelune");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (home / "bin").c_str(), 1);
        std::ofstream(home / "config" / "vistelune" / "settings.json") << R"({"storeURL": "appstream://test.app"})";
        Settings::reload();
        RunLoop::main().reset();
        app = std::make_unique<Application>(nullptr);
        defaults = std::make_unique<UserDefaults>((home / "defaults.json").string());
        prompt = makePrompt();
    }
    void TearDown() override {
        prompt.reset();
        app.reset();
        RunLoop::main().reset();
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(home);
        Settings::reload();
    }

    std::unique_ptr<RatingPrompt> makePrompt() {
        auto p = std::make_unique<RatingPrompt>(*defaults, [this] { return clock; });
        p->setAppStoreID("548031927");
        p->setDebug(false);
        p->setDaysUntilPrompt(1.0);
        p->setUsesUntilPrompt(1);
        return p;
    }

    void installXdgOpen(int exitCode, double seconds = 0) {
        fs::path tool = home / "bin" / "xdg-open";
        std::ofstream(tool) << "#!/bin/sh\necho \"$@\" >> \"" << (home / "opened").string() << "\"\n/bin/sleep " << seconds
                            << "\nexit " << exitCode << "\n";
        fs::permissions(tool, fs::perms::owner_all);
    }
    // Lets the opener end and its outcome arrive.
    static void settle() {
        ASSERT_TRUE(WorkerThread::waitForAll(10));
        RunLoop::main().runPending();
    }
    std::string opened() const {
        std::string s;
        paths::readFile((home / "opened").string(), s);
        return s;
    }

    // Launch one use at the given time; true when the alert came up.
    bool launchAt(double t) {
        clock = t;
        prompt->applicationLaunched();
        return prompt->alert() && prompt->alert()->isVisible();
    }
    void choose(const std::string& title) {
        AlertView* alert = prompt->alert();
        ASSERT_NE(alert, nullptr);
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            if (alert->buttonTitleAtIndex(i) == title) {
                alert->buttonAtIndex(i)->sendActionsForControlEvent(ControlEvent::TouchUpInside);
                return;
            }
        FAIL() << "no button " << title;
    }

    fs::path home;
    std::string savedPath;
    double clock = 1'700'000'000;
    std::unique_ptr<Application> app;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<RatingPrompt> prompt;
};

TEST_F(RatingPromptTest, CountsUsesAndDaysAndAsksOnceBothAreReached) {
    const double t0 = clock;
    EXPECT_FALSE(launchAt(t0));  // first use: the day has not passed
    EXPECT_EQ(prompt->usesCount(), 1);
    EXPECT_FALSE(launchAt(t0 + 0.5 * kDay));
    EXPECT_EQ(prompt->usesCount(), 2);
    EXPECT_NEAR(prompt->daysSinceFirstUse(), 0.5, 1e-9);

    // The counters live in the defaults file: a new prompt on a reread file carries on from them.
    defaults.reset();
    defaults = std::make_unique<UserDefaults>((home / "defaults.json").string());
    prompt = makePrompt();
    EXPECT_EQ(prompt->usesCount(), 2);
    ASSERT_TRUE(launchAt(t0 + 1.0 * kDay));
    AlertView* alert = prompt->alert();
    ASSERT_EQ(alert->numberOfButtons(), 3);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "Rate It Now");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "Remind Me Later");
    EXPECT_EQ(alert->buttonTitleAtIndex(2), "No, Thanks");
    EXPECT_EQ(app->window()->overlays().back().get(), alert);
}

TEST_F(RatingPromptTest, ThresholdsAndDebugDecideWhenItIsDue) {
    struct Case {
        int usesNeeded;
        double daysNeeded;
        bool debug;
        int launches;  // one a day
        bool due;
    } cases[] = {
        {3, 1.0, false, 2, false},   // days reached, uses not
        {1, 5.0, false, 3, false},   // uses reached, days not
        {3, 2.0, false, 3, true},    // both
        {10, 10.0, true, 1, true},   // debug asks every time
    };
    for (const Case& c : cases) {
        defaults->remove("ratingPromptFirstUse");
        defaults->remove("ratingPromptUses");
        prompt = makePrompt();
        prompt->setUsesUntilPrompt(c.usesNeeded);
        prompt->setDaysUntilPrompt(c.daysNeeded);
        prompt->setDebug(c.debug);
        const double t0 = 1'700'000'000;
        for (int i = 0; i < c.launches; ++i) {
            clock = t0 + i * kDay;
            prompt->applicationLaunched();
        }
        EXPECT_EQ(prompt->shouldPromptForRating(), c.due) << c.usesNeeded << " " << c.daysNeeded << " " << c.debug;
        if (prompt->alert()) prompt->alert()->dismissWithClickedButtonIndex(-1, false);
    }
}

TEST_F(RatingPromptTest, RateItNowOpensTheStoreAddressAndNeverAsksAgain) {
    installXdgOpen(0);
    const double t0 = clock;
    launchAt(t0);
    ASSERT_TRUE(launchAt(t0 + kDay));
    choose("Rate It Now");
    settle();
    EXPECT_EQ(opened(), "appstream://test.app\n");  // the setting, as one argument
    EXPECT_EQ(prompt->alert(), nullptr);
    EXPECT_FALSE(launchAt(t0 + 30 * kDay));

    // An address set on the prompt wins over the setting.
    prompt->setRatingsURL("https://example.org/rate?id=1&x=$(id)");
    EXPECT_TRUE(prompt->openRatingsPageInAppStore());
    settle();
    EXPECT_NE(opened().find("https://example.org/rate?id=1&x=$(id)\n"), std::string::npos);
}

// Rated only once the store page has opened, learnt when the opener ends; until then the interface goes on.
TEST_F(RatingPromptTest, RateItNowCountsOnlyWhenThePageOpened) {
    const double t0 = clock;
    launchAt(t0);
    for (int exitCode : {4, 0}) {
        installXdgOpen(exitCode, 1.0);
        ASSERT_TRUE(launchAt(t0 + kDay)) << "asked again after an opener that failed";
        const auto start = std::chrono::steady_clock::now();
        choose("Rate It Now");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800)) << "the choice waited";
        EXPECT_EQ(prompt->alert(), nullptr);
        EXPECT_FALSE(defaults->boolForKey("ratingPromptRated")) << "rated before the page opened";
        settle();
        EXPECT_EQ(defaults->boolForKey("ratingPromptRated"), exitCode == 0) << exitCode;
    }
    EXPECT_FALSE(launchAt(t0 + 30 * kDay));
}

TEST_F(RatingPromptTest, TheUseCountStopsAtItsLargestValue) {
    defaults->setInteger("ratingPromptUses", std::numeric_limits<long long>::max());
    launchAt(clock);
    EXPECT_EQ(prompt->usesCount(), std::numeric_limits<long long>::max());
}

TEST_F(RatingPromptTest, RemindMeLaterAsksAgainADayLater) {
    const double t0 = clock;
    launchAt(t0);
    ASSERT_TRUE(launchAt(t0 + kDay));
    choose("Remind Me Later");
    EXPECT_FALSE(launchAt(t0 + 1.5 * kDay));
    EXPECT_TRUE(launchAt(t0 + 2.0 * kDay));
}

TEST_F(RatingPromptTest, NoThanksNeverAsksAgain) {
    installXdgOpen(0);
    const double t0 = clock;
    launchAt(t0);
    ASSERT_TRUE(launchAt(t0 + kDay));
    choose("No, Thanks");
    for (int i = 2; i < 40; i += 7) EXPECT_FALSE(launchAt(t0 + i * kDay)) << i;
    EXPECT_EQ(opened(), "");
}

// A missing or unsafe address opens nothing; a failing opener is reported, not taken for success.
TEST_F(RatingPromptTest, BadAddressOrFailingOpenerIsAFailure) {
    installXdgOpen(0);
    for (const char* url : {"-v", "no scheme here", "appstream://x y"}) {
        prompt->setRatingsURL(url);
        EXPECT_FALSE(prompt->openRatingsPageInAppStore()) << url;
    }
    EXPECT_EQ(opened(), "");
    installXdgOpen(4);
    prompt->setRatingsURL("");
    std::optional<bool> pageOpened;
    EXPECT_TRUE(prompt->openRatingsPageInAppStore([&pageOpened](bool opened) { pageOpened = opened; }));
    settle();
    EXPECT_EQ(pageOpened, false);
    EXPECT_EQ(opened(), "appstream://test.app\n");
}

}  // namespace
}  // namespace vl
