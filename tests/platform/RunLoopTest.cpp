/*
 * Exercises the process-wide run loop: timers under a virtual and a real clock, release of
 * temporaries, and the queue worker threads post to. Every test takes the same RunLoop::main(), so
 * each picks its clock first. Under the virtual clock advance() moves time on, and runPending()
 * handles what is already waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"

namespace vl {
namespace {

TEST(RunLoopTest, VirtualClockRunsTimersInDueOrderAtTheirTimes) {
    RunLoop& loop = RunLoop::main();
    loop.useVirtualClock(true);
    std::vector<std::string> log;
    // now() times ten plus a half, cut to an int, rounds to tenths of a second: 0.3 gives 3.5 and
    // so "b@3".
    loop.addTimer(0.3, [&] { log.push_back("b@" + std::to_string(int(loop.now() * 10 + 0.5))); });
    loop.addTimer(0.1, [&] {
        log.push_back("a@" + std::to_string(int(loop.now() * 10 + 0.5)));
        loop.post([&] { log.push_back("posted"); });  // runs before the next timer
    });
    int ticks = 0;
    RunLoop::TimerId repeat = 0;
    repeat = loop.addTimer(0.25, [&] {
        // The timer cancels itself inside its own callback. Due at 0.25 and 0.5, it would
        // otherwise run again at 0.75 and 1.0 and leave ticks at 4.
        if (++ticks == 2) loop.cancelTimer(repeat);
    }, true);
    auto gone = loop.addTimer(0.2, [&] { log.push_back("cancelled"); });
    loop.cancelTimer(gone);

    loop.advance(0.05);
    EXPECT_TRUE(log.empty());
    loop.advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "posted", "b@3"}));
    EXPECT_EQ(ticks, 2);
    EXPECT_DOUBLE_EQ(loop.now(), 1.05);
}

TEST(RunLoopTest, LateRepeatingTimerOnTheRealClockSkipsMissedTicks) {
    // A tick slower than its interval must not keep runPending() busy catching up forever.
    RunLoop& loop = RunLoop::main();
    loop.useVirtualClock(false);
    int ticks = 0;
    auto id = loop.addTimer(0.001, [&] {
        ++ticks;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }, true);
    // About twenty 1 ms intervals pass here, yet runPending() may run the timer once only.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    loop.runPending();
    EXPECT_EQ(ticks, 1);
    loop.cancelTimer(id);
    loop.reset();
}

TEST(RunLoopTest, TemporariesLiveUntilTheEventIsHandled) {
    RunLoop& loop = RunLoop::main();
    loop.useVirtualClock(true);
    std::weak_ptr<int> weak;
    {
        auto temp = std::make_shared<int>(7);
        weak = temp;
        // From the end of this block the loop holds the last strong reference.
        loop.autorelease(temp);
    }
    EXPECT_FALSE(weak.expired());
    loop.runPending();
    EXPECT_TRUE(weak.expired());
}

TEST(RunLoopTest, WorkersHandBackThroughThePostedQueue) {
    RunLoop& loop = RunLoop::main();
    loop.useVirtualClock(true);
    std::atomic<int> sum{0};
    int onMain = 0;
    auto mainThread = std::this_thread::get_id();
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(WorkerThread::start([&, i] {
            sum += i;
            loop.post([&] {
                if (std::this_thread::get_id() == mainThread) ++onMain;
            });
        }));
    }
    // Each worker posts before it ends, so after this wait all eight posts are queued and one
    // runPending() is enough. onMain can be a plain int because the posted code runs on this
    // thread; sum is atomic because the workers add to it.
    EXPECT_TRUE(WorkerThread::waitForAll(10));
    EXPECT_EQ(WorkerThread::outstanding(), 0);
    loop.runPending();
    EXPECT_EQ(sum.load(), 36);
    EXPECT_EQ(onMain, 8);
}

}  // namespace
}  // namespace vl
