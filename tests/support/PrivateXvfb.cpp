/*
 * Runs an Xvfb child process and learns its display number through a pipe. The constructor spawns
 * the server, waits for the number and turns it into display_; when a step fails, display_ stays
 * empty and no child is left running. stop() ends the child, both from the destructor and from a
 * constructor that got no usable number.
 */
#include "support/PrivateXvfb.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vl::test {

// The server picks its own free display number and writes it to a pipe (-displayfd), so test runs side by
// side never take the same number.
PrivateXvfb::PrivateXvfb(const std::string& screen) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // dup2 clears close-on-exec for the child's fd 3
    std::string prog = "Xvfb", a1 = "-displayfd", a2 = "3", a3 = "-screen", a4 = "0", a5 = screen, a6 = "-nolisten",
                a7 = "tcp";
    char* argv[] = {prog.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), a6.data(), a7.data(), nullptr};
    int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end still open, a server that died early would give no end of file,
    // and the poll below would wait out its ten seconds.
    close(fds[1]);
    if (spawned != 0) {
        pid_ = 0;
        close(fds[0]);
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may come in pieces, so reading goes on until the newline.
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buf[16];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    char* end = nullptr;
    long n = std::strtol(number.c_str(), &end, 10);
    // Digits must run right up to the newline: "57\n" becomes ":57", but a cut-off "57" is
    // refused.
    if (end != number.c_str() && *end == '\n' && n >= 0) {
        char display[24];
        std::snprintf(display, sizeof display, ":%ld", n);
        display_ = display;
    } else {
        stop();
    }
}

PrivateXvfb::~PrivateXvfb() { stop(); }

void PrivateXvfb::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waiting reaps the child, so no zombie stays behind.
        waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
}

}  // namespace vl::test
