/*
 * Runs work on detached threads and keeps one process-wide count of them, so that waitForAll() can
 * block until the count is zero.
 */
#include "platform/base/WorkerThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/base/Log.h"

namespace vl {

namespace {
std::mutex& countMutex() {
    static std::mutex m;
    return m;
}
std::condition_variable& countChanged() {
    static std::condition_variable cv;
    return cv;
}
int& count() {
    static int n = 0;
    return n;
}
}  // namespace

bool WorkerThread::start(std::function<void()> work) {
    {
        // Counted before the thread exists, so a wait begun right after start() cannot miss it.
        std::lock_guard<std::mutex> lock(countMutex());
        ++count();
    }
    try {
        std::thread([work = std::move(work)]() {
            // The work must not throw: an exception leaving a thread's function ends the process.
            work();
            std::lock_guard<std::mutex> lock(countMutex());
            --count();
            countChanged().notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        std::lock_guard<std::mutex> lock(countMutex());
        --count();
        logLine(std::string("Could not start a worker thread: ") + e.what());
        return false;
    }
    return true;
}

int WorkerThread::outstanding() {
    std::lock_guard<std::mutex> lock(countMutex());
    return count();
}

// False means the time ran out with work still going. The wait releases the mutex, which lets
// finishing threads lower the count.
bool WorkerThread::waitForAll(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(countMutex());
    return countChanged().wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [] { return count() == 0; });
}

}  // namespace vl
