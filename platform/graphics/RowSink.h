#pragma once

#include <cstdint>

#include "platform/graphics/Image.h"

namespace vl {

// Takes a picture's premultiplied RGBA rows as a decode makes them, top first in stored order (any orientation
// flag not applied), for work that needs each pixel once and the picture never whole, such as its statistics.
// The rows are valid only during the call.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void takeRows(const uint8_t* rows, int width, int count) = 0;
};

// An image already in memory, handed over row by row.
inline void streamRows(const Image& image, RowSink& sink) {
    if (image.pixelHeight() > 0) sink.takeRows(image.pixels().data(), image.pixelWidth(), image.pixelHeight());
}

}  // namespace vl
