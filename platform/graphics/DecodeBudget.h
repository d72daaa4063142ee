#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace vl {

// One budget for the memory that the decodes of the process hold at once. A decode reserves what it will hold
// before it allocates, and waits while the others hold too much; one that needs more than the whole budget waits
// until it is alone. So however many workers decode, together they stay within the budget (or within the one
// decode larger than it).
class DecodeBudget {
public:
    static constexpr size_t kSharedBytes = 256ull * 1024 * 1024;

    // Held while a decode runs; gives its bytes back when it goes.
    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&& other) noexcept;
        ~Reservation();
        size_t bytes() const { return bytes_; }

    private:
        friend class DecodeBudget;
        Reservation(DecodeBudget* budget, size_t bytes) : budget_(budget), bytes_(bytes) {}
        DecodeBudget* budget_ = nullptr;
        size_t bytes_ = 0;
    };

    explicit DecodeBudget(size_t limitBytes) : limit_(limitBytes) {}
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // The process's budget, which every decoder draws on.
    static DecodeBudget& shared();

    // Blocks until the bytes fit beside what others hold.
    Reservation reserve(size_t bytes);
    size_t limit() const { return limit_; }
    size_t inUse() const;

private:
    void release(size_t bytes);

    const size_t limit_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    size_t used_ = 0;
    int holders_ = 0;
};

}  // namespace vl
