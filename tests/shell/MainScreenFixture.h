/*
 * Gives the main screen tests a whole running application and the means to touch it. SetUp points
 * the environment at an empty home folder, loads the settings from there, then builds and launches
 * the application and keeps plain pointers into it. Tests send touches to the window through the
 * helpers, which also run the work pending on the run loop. Touch times come from the fixture's
 * own clock, which advancing the run loop does not move.
 */
#pragma once

// The application as the executable builds it (delegate and main screen from the main interface file, then
// the launch), on the virtual clock, with HOME pointing at a fresh folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/services/RatingPrompt.h"
#include "platform/ui/Application.h"
#include "platform/ui/EffectMenu.h"
#include "platform/ui/Window.h"
#include "shell/DetailViewController.h"
#include "shell/QuenbarAppDelegate.h"
#include "shell/SlidesBar.h"

namespace vl::test {

class MainScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int count = 0;
        // The process id keeps parallel test processes apart, and the counter keeps the tests of
        // one process apart.
        home = std::filesystem::temp_directory_path() /
               ("vl-main-screen-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "Pictures");
        setenv("HOME", home.c_str(), 1);
        // The XDG folders would otherwise take the place of those under HOME, and setMachine()
        // writes under HOME.
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "VISTELUNE_BUNDLE"}) unsetenv(v);
        Settings::reload();
        RunLoop::main().useVirtualClock(true);

        auto made = QuenbarAppDelegate::fromMainInterface();
        ASSERT_TRUE(made) << "the main interface file did not build";
        // Taken before the move below hands the delegate to the application, which owns it from
        // then on.
        delegate = made.get();
        promptDaysBeforeLaunch = RatingPrompt::shared().daysUntilPrompt();
        promptUsesBeforeLaunch = RatingPrompt::shared().usesUntilPrompt();
        app = std::make_unique<Application>(std::move(made), 2);
        ASSERT_TRUE(app->launch());
        RunLoop::main().runPending();
        screen = delegate->detailViewController();
        ASSERT_TRUE(screen && screen->eaglView());
        r = screen->eaglView()->renderer();
        menu = screen->effectMenu();
    }
    void TearDown() override {
        // googletest calls TearDown even when an ASSERT in SetUp has failed, so app may still be
        // null here.
        if (app) app->window()->cancelAllTouches(clock);
        app.reset();
        RunLoop::main().reset();
        std::filesystem::remove_all(home);
    }

    // The model the device lookup answers from now on.
    void setMachine(const std::string& machine) {
        std::filesystem::create_directories(home / ".config/vistelune");
        // Replaces the whole settings file, so other keys are lost. The stream is a temporary that
        // closes at the end of this statement, so the text is written before reload() reads it.
        std::ofstream(home / ".config/vistelune/settings.json") << "{\"machine\": \"" << machine << "\"}";
        Settings::reload();
    }

    // Touches in window points.
    void touch(TouchPhase phase, Point p, int finger = 0) {
        clock += 0.05;
        app->window()->handleTouches({{finger, phase, p}}, clock);
        RunLoop::main().runPending();
    }
    void tap(Point p) {
        clock += 1;  // apart from any earlier tap
        touch(TouchPhase::Began, p);
        touch(TouchPhase::Ended, p);
    }
    // Converting to a null view gives window coordinates, which touch() expects.
    void tap(View* v) { tap(v->convertRectToView(v->bounds(), nullptr).center()); }
    void drag(Point from, Point to) {
        clock += 1;
        touch(TouchPhase::Began, from);
        // A stop halfway gives recognizers a move to begin on before the last one: from (300, 250)
        // to (200, 200) it is (250, 225).
        touch(TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }
    // A GL view point in window points.
    Point inGLView(double x, double y) const { return screen->eaglView()->convertPointToView({x, y}, nullptr); }

    std::filesystem::path home;
    std::unique_ptr<Application> app;
    // This pointer and the next three own nothing and are invalid once TearDown resets app.
    QuenbarAppDelegate* delegate = nullptr;
    DetailViewController* screen = nullptr;
    ES2Renderer* r = nullptr;
    EffectMenu* menu = nullptr;
    double promptDaysBeforeLaunch = -1;
    int promptUsesBeforeLaunch = -1;
    double clock = 10;
};

}  // namespace vl::test
