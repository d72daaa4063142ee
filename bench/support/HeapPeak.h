#pragma once

// The peak of the heap while a piece of work runs: glibc's bytes in use (mallinfo2: arena chunks in use plus
// mmapped chunks, over all arenas, so also what libjpeg, libpng and the GL driver allocate), sampled every half
// millisecond on a thread of its own, above what was in use when the measure began.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

namespace vl::bench {

class HeapPeak {
public:
    HeapPeak() : start_(inUse()), peak_(start_) {
        sampler_ = std::thread([this] {
            while (!done_) {
                sample();
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
    }
    ~HeapPeak() { stop(); }
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;

    // Stops sampling; the peak above the start, in bytes.
    size_t stop() {
        if (sampler_.joinable()) {
            done_ = true;
            sampler_.join();
            sample();
        }
        return peak_ > start_ ? peak_ - start_ : 0;
    }

private:
    static size_t inUse() {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }
    void sample() { peak_ = std::max(peak_.load(), inUse()); }

    const size_t start_;
    std::atomic<size_t> peak_;
    std::atomic<bool> done_{false};
    std::thread sampler_;
};

}  // namespace vl::bench
