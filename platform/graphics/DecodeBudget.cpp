/*
 * Counts the bytes and holders of running decodes under one mutex and makes reserve() wait for
 * room. A move empties its source, so each reservation's bytes are released once.
 */
#include "platform/graphics/DecodeBudget.h"

#include <utility>

namespace vl {

DecodeBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

DecodeBudget::Reservation& DecodeBudget::Reservation::operator=(Reservation&& other) noexcept {
    if (this != &other) {
        if (budget_) budget_->release(bytes_);
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

DecodeBudget::Reservation::~Reservation() {
    if (budget_) budget_->release(bytes_);
}

DecodeBudget& DecodeBudget::shared() {
    static DecodeBudget budget(kSharedBytes);
    return budget;
}

DecodeBudget::Reservation DecodeBudget::reserve(size_t bytes) {
    std::unique_lock lock(mutex_);
    // used_ can exceed limit_ while an oversized decode runs, so that is tested before the
    // unsigned subtraction could wrap. With a limit of 256 and 200 used, 50 enters and 60 waits.
    freed_.wait(lock, [&] { return holders_ == 0 || (used_ <= limit_ && bytes <= limit_ - used_); });
    used_ += bytes;
    ++holders_;
    return Reservation(this, bytes);
}

size_t DecodeBudget::inUse() const {
    std::lock_guard lock(mutex_);
    return used_;
}

void DecodeBudget::release(size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        used_ -= bytes;
        --holders_;
    }
    // Waiters need different amounts, so all wake and test again.
    freed_.notify_all();
}

}  // namespace vl
