#pragma once

#include <string>
#include <vector>

namespace vl {

// Runs an external program with an argument vector (never through a shell) and waits for it.
class ProcessRunner {
public:
    struct Result {
        bool started = false;  // false when the program is not on PATH or could not be run
        int exitCode = -1;
        bool succeeded() const { return started && exitCode == 0; }
    };
    // argv[0] is looked up on PATH; the child's stdin is the given file (or /dev/null), its output goes to ours.
    static Result run(const std::vector<std::string>& argv, const std::string& stdinPath = "/dev/null");
    // The program's full path on PATH, or "" when there is none.
    static std::string find(const std::string& program);
};

}  // namespace vl
