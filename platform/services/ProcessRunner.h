#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vl {

// Runs external programs with an argument vector (never through a shell) without waiting for them: a worker
// thread waits for the child and hands its outcome to the main run loop, so the interface goes on meanwhile.
class ProcessRunner {
public:
    struct Result {
        bool started = false;  // false when the program is not on PATH or could not be run
        int exitCode = -1;
        bool succeeded() const { return started && exitCode == 0; }
    };
    using Completion = std::function<void(const Result&)>;

    // argv[0] is looked up on PATH; the child's stdin is the given file (or /dev/null), its output goes to ours.
    // Returns at once; `done` runs on the main run loop when the program has ended, or could not start.
    static void start(const std::vector<std::string>& argv, Completion done, const std::string& stdinPath = "/dev/null");
    // The program's full path on PATH, or "" when there is none.
    static std::string find(const std::string& program);
};

}  // namespace vl
