#include "platform/graphics/RowReducer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/graphics/ImageLimits.h"

namespace vl {

RowReducer::RowReducer(int width, int height, int factor)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      factor_(std::max(factor, 1)),
      outWidth_((width_ + factor_ - 1) / factor_),
      outHeight_((height_ + factor_ - 1) / factor_) {}

size_t RowReducer::bytesNeeded(int batch) const {
    const size_t stride = size_t(width_) * 4;
    size_t bytes = size_t(outWidth_) * size_t(outHeight_) * 4;
    if (factor_ > 1) bytes += stride * size_t(std::max(batch, 1)) + size_t(outWidth_) * 4 * sizeof(uint32_t);
    return bytes;
}

bool RowReducer::start(size_t workingBytes, int batch, std::string& error) {
    if (!imageSizeAllowed(outWidth_, outHeight_)) {
        error = "dimensions " + std::to_string(width_) + " x " + std::to_string(height_) + " too large";
        return false;
    }
    held_ = DecodeBudget::shared().reserve(bytesNeeded(batch) + workingBytes);
    try {
        // Reserved, not filled: the pages are taken only as rows are written into them.
        out_.reserve(size_t(outWidth_) * size_t(outHeight_) * 4);
        if (factor_ > 1) sums_.assign(size_t(outWidth_) * 4, 0);
    } catch (const std::bad_alloc&) {
        error = "out of memory for " + std::to_string(outWidth_) + " x " + std::to_string(outHeight_) + " pixels";
        return false;
    }
    return true;
}

uint8_t* RowReducer::rows(int count) {
    count = std::clamp(count, 0, height_ - received_);
    const size_t stride = size_t(width_) * 4;
    try {
        if (factor_ == 1) {
            out_.resize(size_t(received_ + count) * stride);
            return out_.data() + size_t(received_) * stride;
        }
        if (scratch_.size() < size_t(count) * stride) scratch_.resize(size_t(count) * stride);
        return scratch_.data();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void RowReducer::rowsDone(int count) {
    count = std::clamp(count, 0, height_ - received_);
    if (factor_ == 1) {
        received_ += count;
        out_.resize(size_t(received_) * size_t(width_) * 4);
        return;
    }
    for (int r = 0; r < count; ++r) addRow(scratch_.data() + size_t(r) * size_t(width_) * 4);
}

bool RowReducer::addRow(const uint8_t* row) {
    if (received_ == height_) return false;
    if (factor_ == 1) {
        uint8_t* at = rows(1);
        if (!at) return false;
        std::memcpy(at, row, size_t(width_) * 4);
        rowsDone(1);
        return true;
    }
    addToSums(row);
    ++received_;
    if (++rowsInBlock_ == factor_ || received_ == height_) emitRow();
    return true;
}

void RowReducer::addToSums(const uint8_t* p) {
    for (int ox = 0, x = 0; ox < outWidth_; ++ox) {
        uint32_t* s = &sums_[size_t(ox) * 4];
        for (const int xEnd = std::min(width_, x + factor_); x < xEnd; ++x, p += 4) {
            s[0] += p[0];
            s[1] += p[1];
            s[2] += p[2];
            s[3] += p[3];
        }
    }
}

void RowReducer::emitRow() {
    const size_t at = out_.size();
    out_.resize(at + size_t(outWidth_) * 4);  // within the reserve: no reallocation
    uint8_t* o = out_.data() + at;
    for (int ox = 0; ox < outWidth_; ++ox) {
        const uint32_t n = uint32_t((std::min(width_, ox * factor_ + factor_) - ox * factor_) * rowsInBlock_);
        for (int c = 0; c < 4; ++c) o[ox * 4 + c] = uint8_t((sums_[size_t(ox) * 4 + c] + n / 2) / n);
    }
    std::fill(sums_.begin(), sums_.end(), 0u);
    rowsInBlock_ = 0;
}

ImagePtr RowReducer::finish(ImageOrientation orientation, double scale) {
    if (!complete() || outWidth_ == 0 || outHeight_ == 0) return nullptr;
    return Image::create(outWidth_, outHeight_, std::move(out_), scale, orientation);
}

ImagePtr reduceImage(const ImagePtr& image, int factor) {
    if (!image || factor <= 1) return image;
    const int w = image->pixelWidth(), h = image->pixelHeight();
    RowReducer reducer(w, h, factor);
    std::string error;
    if (!reducer.start(0, 1, error)) return nullptr;
    for (int y = 0; y < h; ++y)
        if (!reducer.addRow(image->pixel(0, y))) return nullptr;
    return reducer.finish(image->orientation(), image->scale());
}

}  // namespace vl
