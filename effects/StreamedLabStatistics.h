#pragma once

#include <memory>

#include "platform/graphics/RowSink.h"

namespace vl {

// The means then population deviations of l, alpha and beta (as ColorTransfer converts them) over a picture's
// pixels, taken as its rows arrive: the rows are gathered into bands that a few threads of its own sum while
// more rows come, so the statistics are ready soon after the last row. The bands' sums are added in order, so the
// result is the same on every run. One decode feeds it, from one thread.
class StreamedLabStatistics : public RowSink {
public:
    StreamedLabStatistics();
    ~StreamedLabStatistics() override;
    StreamedLabStatistics(const StreamedLabStatistics&) = delete;
    StreamedLabStatistics& operator=(const StreamedLabStatistics&) = delete;

    void takeRows(const uint8_t* rows, int width, int count) override;
    // Waits for the bands still being summed. False when no pixel came.
    bool finish(double stats[6]);

private:
    struct Summers;
    void sendBand();

    std::unique_ptr<Summers> summers_;
    std::vector<uint8_t> gathering_;  // the band being filled
    size_t bandBytes_ = 0;
    size_t pixels_ = 0;
};

}  // namespace vl
