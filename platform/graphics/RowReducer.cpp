#include "platform/graphics/RowReducer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/RowBands.h"

namespace vl {

RowReducer::RowReducer(int width, int height, int factor, RowSink* sink)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      factor_(std::max(factor, 1)),
      outWidth_((width_ + factor_ - 1) / factor_),
      outHeight_((height_ + factor_ - 1) / factor_),
      sink_(sink) {}

size_t RowReducer::bytesNeeded(int batch) const {
    const size_t stride = size_t(width_) * 4;
    const size_t batchBytes = stride * size_t(std::max(batch, 1));
    // With a sink, the output is a batch of rows (factor 1) or a single reduced row at a time.
    size_t bytes = !sink_ ? size_t(outWidth_) * size_t(outHeight_) * 4 : factor_ == 1 ? batchBytes : stride;
    if (factor_ > 1) bytes += batchBytes + stride * sizeof(uint32_t);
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
        out_.reserve(sink_ ? size_t(outWidth_) * 4 : size_t(outWidth_) * size_t(outHeight_) * 4);
        if (factor_ > 1) sums_.assign(size_t(width_) * 4, 0);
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
        if (factor_ == 1 && !sink_) {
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
        if (sink_ && count > 0) sink_->takeRows(scratch_.data(), width_, count);
        if (!sink_) out_.resize(size_t(received_) * size_t(width_) * 4);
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

// Column by column first (a loop the compiler vectorises), across each block only when its row is emitted.
void RowReducer::addToSums(const uint8_t* p) {
    uint32_t* s = sums_.data();
    for (size_t i = 0, n = sums_.size(); i < n; ++i) s[i] += p[i];
}

void RowReducer::emitRow() {
    const size_t at = sink_ ? 0 : out_.size();
    out_.resize(at + size_t(outWidth_) * 4);  // within the reserve: no reallocation
    uint8_t* o = out_.data() + at;
    const uint32_t* s = sums_.data();
    for (int ox = 0; ox < outWidth_; ++ox, o += 4) {
        const int x0 = ox * factor_, x1 = std::min(width_, x0 + factor_);
        uint64_t block[4] = {};
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c) block[c] += s[size_t(x) * 4 + c];
        const uint64_t n = uint64_t(x1 - x0) * uint64_t(rowsInBlock_);
        // Rounded to nearest as (sum + n / 2) / n; in doubles, which divide far faster and exactly so here (the
        // quotient is below 256 and n below 2^25, so no rounding error reaches the next whole number).
        for (int c = 0; c < 4; ++c) o[c] = uint8_t(double(block[c] + n / 2) / double(n));
    }
    if (sink_) sink_->takeRows(out_.data(), outWidth_, 1);
    std::fill(sums_.begin(), sums_.end(), 0u);
    rowsInBlock_ = 0;
}

ImagePtr RowReducer::finish(ImageOrientation orientation, double scale) {
    if (sink_ || !complete() || outWidth_ == 0 || outHeight_ == 0) return nullptr;
    return Image::create(outWidth_, outHeight_, std::move(out_), scale, orientation);
}

ImagePtr reduceImage(const ImagePtr& image, int factor) {
    if (!image || factor <= 1) return image;
    const int w = image->pixelWidth(), h = image->pixelHeight();
    const int outHeight = (h + factor - 1) / factor;
    // A large picture is reduced in bands of whole block rows on several cores, each giving the rows the whole
    // pass would.
    constexpr int kRowsPerBand = 128, kMaxBands = 8;
    const int bands = bandCount(outHeight, kRowsPerBand, kMaxBands);
    std::vector<ImagePtr> parts(static_cast<size_t>(bands));
    forEachBand(bands, [&](int b) {
        const int y0 = outHeight * b / bands * factor, y1 = std::min(h, outHeight * (b + 1) / bands * factor);
        RowReducer reducer(w, y1 - y0, factor);
        std::string error;
        if (!reducer.start(0, 1, error)) return;
        for (int y = y0; y < y1; ++y)
            if (!reducer.addRow(image->pixel(0, y))) return;
        parts[size_t(b)] = reducer.finish(image->orientation(), image->scale());
    });
    if (std::find(parts.begin(), parts.end(), nullptr) != parts.end()) return nullptr;
    if (bands == 1) return parts[0];
    std::vector<uint8_t> pixels;
    try {
        pixels.reserve(size_t(parts[0]->pixelWidth()) * size_t(outHeight) * 4);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    for (const ImagePtr& part : parts) pixels.insert(pixels.end(), part->pixels().begin(), part->pixels().end());
    return Image::create(parts[0]->pixelWidth(), outHeight, std::move(pixels), image->scale(), image->orientation());
}

}  // namespace vl
