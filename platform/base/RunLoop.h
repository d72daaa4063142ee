#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace vl {

// The main thread's loop: operations posted from any thread, timers on one clock, and the temporaries
// released after each event. The window front runs it on real time; the headless front switches it to a
// virtual clock that only moves when the script says so, which makes timers and animations deterministic.
class RunLoop {
public:
    using TimerId = uint64_t;

    static RunLoop& main();

    // Thread-safe: queues fn for the main thread's next runPending().
    void post(std::function<void()> fn);

    // Runs fn after `seconds` (again every `seconds` when repeats); ids are never 0.
    TimerId addTimer(double seconds, std::function<void()> fn, bool repeats = false);
    void cancelTimer(TimerId id);

    // Seconds on the loop's clock (monotonic).
    double now() const;
    bool usesVirtualClock() const { return virtual_; }
    // Switches to a virtual clock starting at 0 (or back to real time); drops timers and posted work.
    void useVirtualClock(bool on);
    // Virtual clock only: moves time forward, running every timer that falls due on the way in due order
    // (the clock stands at each timer's due time while it runs), with posted work in between.
    void advance(double seconds);

    // Keeps a temporary alive until the event being handled is over (the next runPending()).
    void autorelease(std::shared_ptr<const void> object);

    // Posted operations, then due timers, then the release of temporaries.
    void runPending();

    // Seconds until the next timer is due (negative when none): the window front sleeps that long at most.
    double secondsUntilNextTimer() const;
    bool hasPostedWork() const;

    // Called (from any thread) whenever work is posted, so a front blocked in its event wait can wake.
    void setWakeHandler(std::function<void()> handler);

    // Forgets all timers, posted work and temporaries (tests start each case clean).
    void reset();

private:
    struct Timer {
        double due;
        double interval;
        bool repeats;
        std::function<void()> fn;
    };

    RunLoop() = default;
    void runPosted();
    bool runOneDueTimer(double upTo);

    mutable std::mutex mutex_;  // guards posted_ and wake_
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;

    std::map<TimerId, Timer> timers_;
    TimerId nextId_ = 1;
    bool virtual_ = false;
    double virtualNow_ = 0;
    std::vector<std::shared_ptr<const void>> temporaries_;
};

}  // namespace vl
