/*
 * Turns a stream of pixel rows into per-channel means and deviations. takeRows copies rows into a
 * band buffer, sendBand hands a full one to Summers, and its threads convert and sum the bands in
 * parallel; finish sends the last partial band, joins the threads and combines the sums. The
 * queue, spare buffers and sums are shared under one mutex, while gathering_ and the counters stay
 * with the feeding thread.
 */
#include "effects/StreamedLabStatistics.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "effects/ColorTransfer.h"

namespace vl {
namespace {

// 32768 pixels a band: enough to be worth a hand-over, little left to sum after the last row.
constexpr size_t kBandPixels = 1 << 15;
// A decode delivers its rows several times faster than one thread converts them.
constexpr unsigned kMaxSummers = 4;

// Entries 0 to 2 sum the three channels, 3 to 5 their squares, which is all the deviations need.
struct Sums {
    double s[6] = {0, 0, 0, 0, 0, 0};
};

// Steps four bytes a pixel and ignores the fourth, so the size must be a multiple of 4; whole rows
// ensure that.
Sums sumBand(const std::vector<uint8_t>& bytes) {
    Sums sums;
    const Matrix3& toLab = lms2labMatrix();
    double rgb[3], lab[3];
    for (size_t i = 0, n = bytes.size(); i < n; i += 4) {
        for (int c = 0; c < 3; ++c) rgb[c] = bytes[i + size_t(c)];
        RGB2LAB(rgb, lab, toLab);
        for (int c = 0; c < 3; ++c) {
            sums.s[c] += lab[c];
            sums.s[3 + c] += lab[c] * lab[c];
        }
    }
    return sums;
}

}  // namespace

// The threads that sum the bands, their queue and the bands' sums; the band buffers go round again once summed,
// so a long stream takes no new memory.
struct StreamedLabStatistics::Summers {
    std::mutex mutex;
    std::condition_variable work;
    std::deque<std::pair<size_t, std::vector<uint8_t>>> queue;  // band number, bytes
    std::vector<std::vector<uint8_t>> spare;
    std::vector<Sums> sums;  // by band number
    bool closed = false;
    std::vector<std::thread> threads;

    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return closed || !queue.empty(); });
            // An empty queue after the wait means closed, so queued bands are still summed before
            // a thread ends.
            if (queue.empty()) return;
            auto [band, bytes] = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            const Sums done = sumBand(bytes);
            lock.lock();
            // Written by index under the lock, because add may have grown and moved the vector
            // meanwhile.
            sums[band] = done;
            spare.push_back(std::move(bytes));
        }
    }

    // Without a thread to spare, the caller sums the band itself.
    void add(std::vector<uint8_t> bytes) {
        std::unique_lock<std::mutex> lock(mutex);
        sums.emplace_back();
        // Starts at most one thread per band up to the limit: 4 on eight cores, 1 when the core
        // count is reported as 0. A failed start is tried again with the next band.
        if (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1u, kMaxSummers)) try {
                threads.emplace_back([this] { run(); });
            } catch (const std::system_error&) {
            }
        if (threads.empty()) {
            sums.back() = sumBand(bytes);
            return;
        }
        queue.emplace_back(sums.size() - 1, std::move(bytes));
        work.notify_one();
    }

    std::vector<uint8_t> buffer() {
        std::lock_guard<std::mutex> lock(mutex);
        if (spare.empty()) return {};
        std::vector<uint8_t> bytes = std::move(spare.back());
        spare.pop_back();
        return bytes;
    }

    // May run twice, from finish and then the destructor; the second time no threads are left to
    // join. The mutex is released before joining because the threads need it to finish.
    void close() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
        }
        work.notify_all();
        for (std::thread& t : threads) t.join();
        threads.clear();
    }
};

StreamedLabStatistics::StreamedLabStatistics() : summers_(std::make_unique<Summers>()) {}

StreamedLabStatistics::~StreamedLabStatistics() { summers_->close(); }

void StreamedLabStatistics::takeRows(const uint8_t* rows, int width, int count) {
    if (width <= 0 || count <= 0) return;
    const size_t rowBytes = size_t(width) * 4;
    // Whole rows only: at width 4000 a band is 32768 / 4000 = 8 rows, or 128000 bytes; wider than
    // 32768, it is one row.
    if (bandBytes_ == 0) bandBytes_ = std::max<size_t>(1, kBandPixels / size_t(width)) * rowBytes;
    pixels_ += size_t(width) * size_t(count);
    for (int r = 0; r < count; ++r, rows += rowBytes) {
        if (gathering_.empty()) {
            gathering_ = summers_->buffer();
            gathering_.clear();
            gathering_.reserve(bandBytes_);
        }
        gathering_.insert(gathering_.end(), rows, rows + rowBytes);
        if (gathering_.size() >= bandBytes_) sendBand();
    }
}

void StreamedLabStatistics::sendBand() {
    summers_->add(std::move(gathering_));
    gathering_ = {};
}

bool StreamedLabStatistics::finish(double stats[6]) {
    if (!gathering_.empty()) sendBand();
    summers_->close();
    if (pixels_ == 0) return false;
    Sums total;
    for (const Sums& sums : summers_->sums)
        for (int k = 0; k < 6; ++k) total.s[k] += sums.s[k];
    for (int k = 0; k < 6; ++k) stats[k] = total.s[k] / double(pixels_);
    // Mean of squares minus squared mean: values 1 and 3 give 5 - 4 = 1, so deviation 1. The max
    // stops rounding below zero from yielding NaN.
    for (int c = 0; c < 3; ++c) stats[3 + c] = std::sqrt(std::max(0.0, stats[3 + c] - stats[c] * stats[c]));
    return true;
}

}  // namespace vl
