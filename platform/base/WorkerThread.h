#pragma once

#include <functional>

namespace vl {

// Detached worker threads with a count of those still running, so the headless front can wait for their
// hand-backs (a worker hands its result back by RunLoop::main().post before it returns).
class WorkerThread {
public:
    // Starts work on a new detached thread; false (and a log line) when no thread could be made.
    static bool start(std::function<void()> work);
    static int outstanding();
    // Blocks until no worker runs or `timeoutSeconds` of real time have passed; true when none runs.
    static bool waitForAll(double timeoutSeconds);
};

}  // namespace vl
