#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/DecodeBudget.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RowSink.h"

namespace vl {

// Collects a picture's premultiplied RGBA rows, top first, into an Image: as they come (factor 1), or averaged
// over factor x factor blocks, those at the right and bottom edges averaging what they hold. The output's memory
// is reserved at the start but only touched as rows arrive, so a stream that breaks off early costs only the rows
// it delivered. A decoder asks for room for the next rows, writes them there and says how many it wrote.
// Given a sink, the reducer holds no picture: each output row goes to the sink as soon as it is made.
class RowReducer {
public:
    RowReducer(int width, int height, int factor, RowSink* sink = nullptr);

    int outputWidth() const { return outWidth_; }
    int outputHeight() const { return outHeight_; }
    // Reserves what the decode will hold from the process's decode budget (the reducer's own memory for rows that
    // come `batch` at a time, and the decoder's `workingBytes`), waiting for it if need be, then the output.
    // False, with the reason, when the output would be too large or its memory cannot be had.
    bool start(size_t workingBytes, int batch, std::string& error);
    // Room for the next `count` rows (no more than are still missing), width * 4 bytes each, one after the
    // other; null when the memory cannot be had.
    uint8_t* rows(int count);
    void rowsDone(int count);
    // One row that is already in memory.
    bool addRow(const uint8_t* row);
    bool complete() const { return received_ == height_; }
    // The picture, once every row has come (else null; always null with a sink).
    ImagePtr finish(ImageOrientation orientation = ImageOrientation::Up, double scale = 1.0);

private:
    size_t bytesNeeded(int batch) const;
    void addToSums(const uint8_t* row);
    void emitRow();

    int width_, height_, factor_;
    int outWidth_, outHeight_;
    RowSink* sink_;
    DecodeBudget::Reservation held_;
    int received_ = 0;
    int rowsInBlock_ = 0;
    std::vector<uint8_t> out_;
    std::vector<uint8_t> scratch_;  // rows waiting to be added (factor > 1) or handed to the sink
    std::vector<uint32_t> sums_;    // the block row's column sums, 4 a column
};

// The image's stored pixels averaged over factor x factor blocks; same scale and orientation flag. The image
// itself for a factor of 1, null when the memory cannot be had.
ImagePtr reduceImage(const ImagePtr& image, int factor);

}  // namespace vl
