#include "platform/base/RunLoop.h"

#include <chrono>
#include <limits>

namespace vl {

namespace {
double realSeconds() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}
}  // namespace

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

void RunLoop::post(std::function<void()> fn) {
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.push_back(std::move(fn));
        wake = wake_;
    }
    if (wake) wake();
}

RunLoop::TimerId RunLoop::addTimer(double seconds, std::function<void()> fn, bool repeats) {
    if (seconds < 0) seconds = 0;
    // A repeating timer of interval 0 would spin forever inside advance().
    if (repeats && seconds < 1e-6) seconds = 1e-6;
    TimerId id = nextId_++;
    timers_[id] = Timer{now() + seconds, seconds, repeats, std::move(fn)};
    return id;
}

void RunLoop::cancelTimer(TimerId id) { timers_.erase(id); }

double RunLoop::now() const { return virtual_ ? virtualNow_ : realSeconds(); }

void RunLoop::useVirtualClock(bool on) {
    reset();
    virtual_ = on;
    virtualNow_ = 0;
}

void RunLoop::advance(double seconds) {
    if (!virtual_) {
        runPending();
        return;
    }
    const double target = virtualNow_ + std::max(0.0, seconds);
    runPosted();
    while (runOneDueTimer(target)) runPosted();
    virtualNow_ = target;
    runPending();
}

void RunLoop::autorelease(std::shared_ptr<const void> object) {
    if (object) temporaries_.push_back(std::move(object));
}

void RunLoop::runPending() {
    runPosted();
    // Timers due by now, not by whenever the last one ends: slow timers must not keep this round going.
    const double upTo = now();
    while (runOneDueTimer(upTo)) runPosted();
    // Releasing may run destructors that autorelease again; those wait for the next round.
    std::vector<std::shared_ptr<const void>> dropping;
    dropping.swap(temporaries_);
    dropping.clear();
}

double RunLoop::secondsUntilNextTimer() const {
    if (timers_.empty()) return -1;
    double due = std::numeric_limits<double>::max();
    for (const auto& [id, t] : timers_) due = std::min(due, t.due);
    return std::max(0.0, due - now());
}

bool RunLoop::hasPostedWork() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !posted_.empty();
}

void RunLoop::setWakeHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    wake_ = std::move(handler);
}

void RunLoop::reset() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.clear();
    }
    timers_.clear();
    temporaries_.clear();
}

void RunLoop::runPosted() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batch.swap(posted_);
        }
        if (batch.empty()) return;
        for (auto& fn : batch) fn();
    }
}

bool RunLoop::runOneDueTimer(double upTo) {
    // Earliest due first; equal due times run in the order they were added (ids grow).
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due <= upTo && (best == timers_.end() || it->second.due < best->second.due)) best = it;
    if (best == timers_.end()) return false;

    TimerId id = best->first;
    if (virtual_) virtualNow_ = std::max(virtualNow_, best->second.due);
    std::function<void()> fn;
    if (best->second.repeats) {
        best->second.due += best->second.interval;
        // On real time a late loop skips the ticks it missed: catching up could never end when a tick takes
        // longer than its interval.
        if (!virtual_ && best->second.due <= upTo) best->second.due = upTo + best->second.interval;
        fn = best->second.fn;  // copy: the timer may be cancelled by its own callback
    } else {
        fn = std::move(best->second.fn);
        timers_.erase(best);
    }
    (void)id;
    fn();
    return true;
}

}  // namespace vl
