#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/RunLoop.h"
#include "platform/front/WindowFront.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"

extern char** environ;

namespace vl {
namespace {

// A private X server on a free display number, stopped with the test.
class Xvfb {
public:
    Xvfb() {
        for (int n = 90; n < 190; ++n) {
            char lock[64], socketPath[64], display[16];
            std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
            std::snprintf(socketPath, sizeof socketPath, "/tmp/.X11-unix/X%d", n);
            std::snprintf(display, sizeof display, ":%d", n);
            if (std::filesystem::exists(lock) || std::filesystem::exists(socketPath)) continue;
            std::string prog = "Xvfb";
            std::string a1 = "-screen", a2 = "0", a3 = "800x1000x24", a4 = "-nolisten", a5 = "tcp";
            char* argv[] = {prog.data(), display, a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
            if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) return;
            std::string socket = socketPath;
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
                int status;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {  // lost the race for this number
                    pid_ = 0;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (pid_ && std::filesystem::exists(socket)) {
                display_ = display;
                return;
            }
            stop();
        }
    }
    ~Xvfb() { stop(); }
    const std::string& display() const { return display_; }

private:
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }
    pid_t pid_ = 0;
    std::string display_;
};

std::atomic<int> tapped{0};
std::atomic<bool> terminated{false};

class ClickApp : public ApplicationDelegate {
public:
    bool didFinishLaunching(Application& app) override {
        auto button = Button::create({100, 100, 120, 44});
        button->setTitle("Press");
        button->setBackgroundColor({0.2f, 0.4f, 0.8f, 1});
        button->addTarget(ControlEvent::TouchUpInside, [](Control*) { ++tapped; });
        app.window()->addSubview(button);
        return true;
    }
    void willTerminate(Application&) override { terminated = true; }
};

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

template <class F>
bool waitFor(F condition, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(FrontWindowTest, StartsTakesAClickAsATouchAndClosesCleanly) {
    Xvfb x;
    if (x.display().empty()) {
        std::cerr << "no Xvfb; using SDL's dummy video driver\n";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else {
        setenv("DISPLAY", x.display().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }
    RunLoop::main().useVirtualClock(false);
    Application app(std::make_unique<ClickApp>(), 2);
    ASSERT_TRUE(app.launch());
    WindowFront front(app);

    std::atomic<bool> clicked{false}, closed{false};
    std::thread driver([&] {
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

}  // namespace
}  // namespace vl
