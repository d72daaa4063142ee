#include "support/PrivateXvfb.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vl::test {

PrivateXvfb::PrivateXvfb(const std::string& screen) {
    for (int n = 200; n < 300; ++n) {
        char lock[64], socketPath[64], display[16];
        std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
        std::snprintf(socketPath, sizeof socketPath, "/tmp/.X11-unix/X%d", n);
        std::snprintf(display, sizeof display, ":%d", n);
        if (std::filesystem::exists(lock) || std::filesystem::exists(socketPath)) continue;
        std::string prog = "Xvfb", a1 = "-screen", a2 = "0", a3 = screen, a4 = "-nolisten", a5 = "tcp";
        char* argv[] = {prog.data(), display, a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
            pid_ = 0;
            return;
        }
        for (int i = 0; i < 100 && !std::filesystem::exists(socketPath); ++i) {
            int status;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {  // lost the race for this number
                pid_ = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid_ && std::filesystem::exists(socketPath)) {
            display_ = display;
            return;
        }
        stop();
    }
}

PrivateXvfb::~PrivateXvfb() { stop(); }

void PrivateXvfb::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
}

}  // namespace vl::test
