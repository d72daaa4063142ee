/*
 * Runs whole applications without a display: each test writes a step script to a file, passes it
 * to runApplication as a command line would, and checks the exit status and what the application
 * recorded. TinyApp builds the controls, and their handlers write to one global record, which the
 * tests read after the run returns. That record must be reset before a run whose counts matter,
 * because several runs can share one test. Other tests check the messages of failing steps, an
 * installed effect chooser, the README's step list and a pinch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "UiSmallScreen.h"
#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/front/HeadlessFront.h"
#include "platform/front/RunApplication.h"
#include "platform/front/ScriptHooks.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/ui/Application.h"
#include "platform/ui/PinchGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace vl {
namespace {

// The tiny application the scripts drive: the small screen, a double-tap counter, and a button whose
// action hands work to a worker thread that reports back through the run loop.
struct Observed {
    int taps = 0;
    int doubleTaps = 0;
    double slider = -1;
    bool workerReported = false;
    std::vector<std::string> events;  // what the controls beyond the screen and the slider were sent
};
// Global because runApplication creates the delegate itself, so a test has no other hold on what
// happened inside. The slider's -1 stands until a first value change arrives.
Observed observed;

// Its handlers copy results into observed instead of leaving them in screen_, which belongs to the
// delegate and is out of the tests' reach.
class TinyApp : public ApplicationDelegate {
public:
    bool didFinishLaunching(Application& app) override {
        screen_ = test::buildSmallScreen(*app.window());
        screen_->button->addTarget(ControlEvent::TouchUpInside, [this](Control*) { observed.taps = screen_->taps; });
        screen_->slider->addTarget(ControlEvent::ValueChanged,
                                   [](Control* c) { observed.slider = static_cast<Slider*>(c)->value(); });
        auto twice = std::make_shared<TapGestureRecognizer>([](GestureRecognizer& r) {
            if (r.state() == GestureState::Ended) ++observed.doubleTaps;
        });
        // Placed on the root and not on a button, so a double tap on an empty spot such as (300,
        // 450) is counted without pressing anything.
        twice->setNumberOfTapsRequired(2);
        screen_->root->addGestureRecognizer(twice);

        auto work = Button::create({20, 300, 120, 44});
        work->setTitle("Work");
        screen_->root->addSubview(work);
        // The worker sleeps 200 ms, longer than the script's "wait 0.1", so the flag is set in
        // time only if the wait also covers unfinished workers. Posting to the main run loop keeps
        // the write to observed on the main thread, where the tests read it.
        work->addTarget(ControlEvent::TouchUpInside, [](Control*) {
            WorkerThread::start([] {
                usleep(200 * 1000);
                RunLoop::main().post([] { observed.workerReported = true; });
            });
        });
        // Reached only by name: a button beyond the screen's right edge, a hidden and a disabled one.
        auto far = Button::create({400, 300, 40, 40});
        far->setName("farButton");
        far->addTarget(ControlEvent::TouchDown, [](Control*) { observed.events.push_back("far down"); });
        far->addTarget(ControlEvent::TouchUpInside, [](Control*) { observed.events.push_back("far up"); });
        screen_->root->addSubview(far);
        auto hidden = Button::create({200, 300, 40, 40});
        hidden->setName("hiddenButton");
        hidden->setHidden(true);
        screen_->root->addSubview(hidden);
        auto disabled = Button::create({250, 300, 40, 40});
        disabled->setName("disabledButton");
        disabled->setEnabled(false);
        screen_->root->addSubview(disabled);
        // A second handler for the same event: the earlier one keeps just the latest value, this
        // one the sequence. std::to_string prints six decimals, so 0.25 is recorded as "slider
        // 0.250000".
        screen_->slider->addTarget(ControlEvent::ValueChanged, [](Control* c) {
            observed.events.push_back("slider " + std::to_string(static_cast<Slider*>(c)->value()));
        });
        screen_->slider->addTarget(ControlEvent::TouchUpInside, [](Control*) { observed.events.push_back("slider up"); });
        app.window()->makeKeyAndVisible();
        return true;
    }

private:
    std::unique_ptr<test::SmallScreen> screen_;
};

// Gives each test a clean record and a folder of its own process for scripts, screenshots and
// dumps.
class FrontHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        observed = {};
        dir = std::filesystem::temp_directory_path() / ("front-headless-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int run(const std::string& script) {
        // The name is fixed, so a later run in the same test overwrites the script, and
        // file("steps.txt") always names an existing plain file while a script runs.
        std::string path = (dir / "steps.txt").string();
        std::ofstream(path) << script;
        std::string a0 = "vistelune", a1 = "--headless";
        // argv needs writable characters, so it points into named strings that live until the call
        // returns. The count 3 leaves out the closing null.
        char* argv[] = {a0.data(), a1.data(), path.data(), nullptr};
        return runApplication(3, argv, [] { return std::make_unique<TinyApp>(); });
    }
    std::string file(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

TEST_F(FrontHeadlessTest, ScriptDrivesTheApplicationEndToEnd) {
    std::string shot = file("shot.png"), dump = file("views.txt");
    int status = run(
        "# comments and blank lines are skipped\n"
        "\n"
        "expect-hidden \"Tapped\"\n"
        "tap \"Open\"\n"
        "expect-visible \"Tapped\"\n"
        "tap @buttonOpen      # two separate taps, not a double tap\n"
        "drag @slStrength 208.5 175\n"
        "double-tap 300 450\n"
        "tap \"Work\"\n"
        "wait 0.1\n"
        "screenshot " + shot + "\n"
        "dump-views " + dump + "\n");
    EXPECT_EQ(status, 0);
    // One tap finds the button by its title and one by its name. The double tap at (300, 450) lies
    // outside the button, which spans 20 to 140 across and 40 to 84 down, so it adds nothing here.
    EXPECT_EQ(observed.taps, 2);
    EXPECT_EQ(observed.doubleTaps, 1);
    EXPECT_NEAR(observed.slider, 1.0, 1e-9);  // thumb centre dragged to the track's right end
    EXPECT_TRUE(observed.workerReported);     // wait held on for the worker's hand-back

    ImagePtr img = ImageDecoder::decodeFile(shot);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->pixelWidth(), 640);
    EXPECT_EQ(img->pixelHeight(), 960);
    // Script positions are points and the picture has two pixels to a point: 320 x 480 points give
    // 640 x 960, and the point (207, 175) is read at pixel (414, 350).
    const uint8_t* thumb = img->pixel(2 * 207, 2 * 175);  // the thumb now stands at the right end
    EXPECT_GT(thumb[0], 220);

    std::string views;
    ASSERT_TRUE(paths::readFile(dump, views));
    EXPECT_NE(views.find("Button @buttonOpen (20, 40, 120, 44) \"Open\" [normal]"), std::string::npos) << views;
    EXPECT_NE(views.find("Label @status (160, 40, 150, 44) \"Tapped\""), std::string::npos) << views;
    EXPECT_NE(views.find("Slider @slStrength"), std::string::npos);
}

TEST_F(FrontHeadlessTest, AFailingStepStopsTheScriptAndNamesItsLine) {
    struct Case {
        const char* script;
        const char* printed;
    } cases[] = {
        {"tap \"Open\"\nexpect-visible \"Nothing\"\ntap \"Open\"\n", "FAILED line 2: expect-visible \"Nothing\""},
        {"expect-visible \"Tapped\"\n", "FAILED line 1"},
        {"tap @nobody\n", "no visible view @nobody"},
        {"frobnicate 1 2\n", "unknown step frobnicate"},
        {"move 1 2\n", "no finger is down"},
        {"tap 10\n", "bad target"},
        {"drag @buttonOpen 1 2 0\n", "bad step count"},
        {"screenshot STEPS/x.png\n", "could not write"},  // under a plain file: no folder can be made
        {"wait\n", "usage: wait SECONDS"},
        {"activate @nobody\n", "no view @nobody"},
        {"activate @hiddenButton\n", "@hiddenButton is hidden"},
        {"activate @disabledButton\n", "@disabledButton is disabled"},
        {"tap \"Open\"\nactivate @status\n", "@status is not a control"},
        {"activate \"Open\"\n", "usage: activate @NAME"},
        {"set @buttonOpen 1\n", "@buttonOpen is not a slider"},
        {"set @slStrength high\n", "usage: set @NAME VALUE"},
        {"choose FLIP\n", "usage: choose \"NAME\""},
        {"choose \"FLIP\"\n", "has no effect to choose"},
    };
    // Each case is a run of its own with a fresh application and record; it must end with a
    // nonzero status and print the expected fragment on standard error.
    for (const Case& c : cases) {
        observed = {};
        std::string script = c.script;
        // Puts the script file's own path in place of STEPS, so the screenshot would have to go
        // inside a folder named steps.txt, where a plain file already stands.
        if (auto at = script.find("STEPS"); at != std::string::npos) script.replace(at, 5, file("steps.txt"));
        testing::internal::CaptureStderr();
        int status = run(script);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(status, 0) << c.script;
        EXPECT_NE(err.find(c.printed), std::string::npos) << c.script << " printed " << err;
    }
    EXPECT_EQ(observed.taps, 0);  // the last case ran nothing before failing
    // The first case stopped before its third line.
    observed = {};
    testing::internal::CaptureStderr();
    run(cases[0].script);
    testing::internal::GetCapturedStderr();
    // One tap proves the first line ran; had the script gone on past the failed second line, the
    // third would have made it two.
    EXPECT_EQ(observed.taps, 1);
}

TEST_F(FrontHeadlessTest, ActivateSetAndChooseReachWhatNoFingerIsAimedAt) {
    std::vector<std::string> chosen;
    // The chooser is installed outside any application and so stays across both runs below. It
    // records each name and refuses just "REFUSED", which lets one function serve the passing and
    // the failing script.
    installEffectChooser([&chosen](const std::string& name) {
        chosen.push_back(name);
        return name != "REFUSED";
    });
    int status = run(
        "activate @farButton\n"
        "activate @buttonOpen\n"
        "expect-visible \"Tapped\"\n"
        "set @slStrength 0.25\n"
        "set @slStrength 7\n"
        "set @slStrength 1\n"
        "choose \"COLORS II\"\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(observed.taps, 1);
    // A tap's events without hit testing; a set slider sends what a finished drag does, clamped to its range,
    // and no value change when the value stays.
    const std::vector<std::string> events{"far down", "far up",       "slider 0.250000", "slider up",
                                          "slider 1.000000", "slider up", "slider up"};
    // Traced: 0.25 changes the value and ends with "slider up"; 7 is clamped to 1 and does the
    // same; the final 1 equals the current value, so it adds "slider up" alone. Activating
    // buttonOpen leaves no entry, as its handler only counts taps.
    EXPECT_EQ(observed.events, events);
    EXPECT_EQ(chosen, std::vector<std::string>{"COLORS II"});

    testing::internal::CaptureStderr();
    EXPECT_NE(run("choose \"REFUSED\"\n"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not choose \"REFUSED\""), std::string::npos);
    // The installed lambda refers to the local vector chosen, so it must be taken out before the
    // test returns. The case in the failing-step test that expects "has no effect to choose" also
    // depends on no chooser being left.
    installEffectChooser({});
}

// The README lists every step in one line, as the step table writes its usage.
TEST(FrontHeadlessStepsTest, TheReadmeListsEveryStep) {
    std::string readme;
    ASSERT_TRUE(paths::readFile(std::string(VISTELUNE_SOURCE_DIR) + "/README.md", readme));
    // The usage text is searched for with its backticks, so the README must quote it letter for
    // letter; a new or reworded step fails here until the README follows.
    for (const HeadlessFront::Step& step : HeadlessFront::steps())
        EXPECT_NE(readme.find(std::string("`") + step.usage + "`"), std::string::npos) << step.usage;
}

TEST_F(FrontHeadlessTest, PinchStepGivesTwoFingersAroundTheTarget) {
    // A pinch on the screen's root: a recogniser there sees the scale grow to the script's factor.
    struct PinchApp : ApplicationDelegate {
        bool didFinishLaunching(Application& app) override {
            auto root = std::make_shared<View>(Rect{0, 0, 320, 480});
            root->setName("root");
            app.window()->addSubview(root);
            auto pinch = std::make_shared<PinchGestureRecognizer>([](GestureRecognizer& r) {
                // The shared record is borrowed here: slider holds the latest pinch scale, and
                // taps counts how often the gesture began.
                observed.slider = static_cast<PinchGestureRecognizer&>(r).scale();
                if (r.state() == GestureState::Began) ++observed.taps;
            });
            root->addGestureRecognizer(pinch);
            return true;
        }
    };
    // The fixture's run() always starts TinyApp, so this test writes its script and builds its
    // arguments itself to start PinchApp.
    std::string path = file("pinch.txt");
    std::ofstream(path) << "pinch @root 2.5 5\n";
    std::string a0 = "vistelune", a1 = "--headless";
    char* argv[] = {a0.data(), a1.data(), path.data(), nullptr};
    EXPECT_EQ(runApplication(3, argv, [] { return std::make_unique<PinchApp>(); }), 0);
    // The scale is updated on every callback, but a single pinch must begin only once, however
    // many moves it is made of.
    EXPECT_EQ(observed.taps, 1);
    EXPECT_NEAR(observed.slider, 2.5, 1e-9);
}

}  // namespace
}  // namespace vl
