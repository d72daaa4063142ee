/*
 * Runs a one-button application in a real SDL window front and drives it from outside, as a user
 * would. The test thread stays inside `front.run()` until the front stops, while a second thread
 * waits for the first frame, pushes SDL events and finally ends the run. Results pass between the
 * two threads through atomics, and the expectations on them come after the driver is joined.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/base/RunLoop.h"
#include "platform/front/WindowFront.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "support/PrivateXvfb.h"

namespace vl {
namespace {

// Written by the button's action and the delegate while the driver thread polls, hence atomic.
// They outlive each test, so `SetUp` resets them.
std::atomic<int> tapped{0};
std::atomic<bool> terminated{false};

class ClickApp : public ApplicationDelegate {
public:
    bool didFinishLaunching(Application& app) override {
        // The tests' click points are worked out from this frame: its centre is (100 + 120 / 2,
        // 100 + 44 / 2) = (160, 122) in points. Moving the button means changing them too.
        auto button = Button::create({100, 100, 120, 44});
        button->setTitle("Press");
        button->setBackgroundColor({0.2f, 0.4f, 0.8f, 1});
        button->addTarget(ControlEvent::TouchUpInside, [](Control*) { ++tapped; });
        app.window()->addSubview(button);
        app.window()->setBackgroundColor({0.5f, 0.5f, 0.5f, 1});  // so the letterbox's black shows
        return true;
    }
    void willTerminate(Application&) override { terminated = true; }
};

// Queues one left-button event at window coordinates. `SDL_PushEvent` copies the event and may be
// called off the main thread, so the driver can use a local one.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Polls every 10 ms. The condition is tried before the deadline is looked at, so one that already
// holds succeeds even with no time left.
template <class F>
bool waitFor(F condition, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The window front on a private X server (or SDL's dummy driver where there is none), the tiny application
// launched at scale 2.
class FrontWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        tapped = 0;
        terminated = false;
        // SDL chooses its driver from the environment when video starts. The settings last for the
        // whole process, so the display branch also removes a dummy driver set earlier.
        if (x.display().empty()) {
            std::cerr << "no Xvfb; using SDL's dummy video driver\n";
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        } else {
            setenv("DISPLAY", x.display().c_str(), 1);
            unsetenv("SDL_VIDEODRIVER");
        }
        RunLoop::main().useVirtualClock(false);
        ASSERT_TRUE(app.launch());
    }
    // Order matters: `front` refers to `app`, and members are destroyed in reverse, so the X
    // server goes last.
    test::PrivateXvfb x;
    Application app{std::make_unique<ClickApp>(), 2};
    WindowFront front{app};
};

TEST_F(FrontWindowTest, StartsTakesAClickAsATouchAndClosesCleanly) {
    std::atomic<bool> clicked{false}, closed{false};
    std::thread driver([&] {
        // If the front never starts, the driver still asks it to quit, so that `run()` can return
        // and the join below is reached.
        if (!waitFor([&] { return front.isRunning() && front.presentedFrames() > 0; }, 20)) {
            front.requestQuit();
            return;
        }
        // The button's centre (160, 122) in window pixels at scale 2.
        pushMouse(SDL_MOUSEBUTTONDOWN, 320, 244);
        pushMouse(SDL_MOUSEBUTTONUP, 320, 244);
        clicked = waitFor([] { return tapped.load() == 1; }, 10);
        // Closing the window, as the window manager tells it.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&e);
        closed = true;
        // Should the close be lost, do not hang the test.
        if (!waitFor([&] { return !front.isRunning(); }, 10)) front.requestQuit();
    });
    int status = front.run();
    driver.join();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(tapped.load(), 1);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(terminated);
    EXPECT_TRUE(app.isTerminating());
    EXPECT_GE(front.presentedFrames(), 1);
}

// Made 400 x 480, the window shows the 640 x 960 screen at half size between two black bands of 40 pixels,
// and a click lands where the screen is shown.
TEST_F(FrontWindowTest, AResizedWindowShowsTheScreenLetterboxedAndTakesClicksThroughIt) {
    std::atomic<bool> resized{false};
    // Each starts at a value that fails its expectation, so a pixel read that fails cannot pass
    // for a black band or a blue button.
    std::atomic<Uint32> band{1}, button{0};
    std::thread driver([&] {
        // Runs work on the main run loop, where the window and its renderer are used, and holds
        // the driver until it is done or 10 seconds pass.
        auto onMain = [](std::function<void()> work) {
            std::atomic<bool> done{false};
            RunLoop::main().post([&] {
                work();
                done = true;
            });
            return waitFor([&] { return done.load(); }, 10);
        };
        if (!waitFor([&] { return front.isRunning() && front.presentedFrames() > 0; }, 20)) {
            front.requestQuit();
            return;
        }
        const int before = front.presentedFrames();
        onMain([&] { SDL_SetWindowSize(front.sdlWindow(), 400, 480); });
        resized = waitFor([&] { return front.presentedFrames() > before; }, 10);
        onMain([&] {
            SDL_Renderer* r = SDL_GetRenderer(front.sdlWindow());
            Uint32 px = 0;
            // x 20 is the middle of the left band, which covers columns 0 to 39.
            SDL_Rect at{20, 240, 1, 1};
            if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &px, 4) == 0) band = px & 0xffffff;
            // Window x 200 less the 40 pixel band is 160, the button's centre. The mask drops
            // alpha and leaves blue in the low byte: 0.8 gives about 204, while the grey
            // background's 128 would miss the limit of 150.
            at = {200, 122, 1, 1};
            if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &px, 4) == 0) button = px & 0xffffff;
        });
        // The button's centre (160, 122) points: (200, 122) in the window now; (20, 122) is in the band.
        for (Point p : {Point{20, 122}, Point{200, 122}}) {
            pushMouse(SDL_MOUSEBUTTONDOWN, int(p.x), int(p.y));
            pushMouse(SDL_MOUSEBUTTONUP, int(p.x), int(p.y));
        }
        waitFor([] { return tapped.load() > 0; }, 10);
        front.requestQuit();
    });
    front.run();
    driver.join();

    EXPECT_TRUE(resized);
    EXPECT_EQ(band.load(), 0u);
    EXPECT_GT(button.load() & 0xff, 150u);  // the button's blue
    EXPECT_EQ(tapped.load(), 1);
}

}  // namespace
}  // namespace vl
