#pragma once

#include <cstdio>
#include <string>

#include "platform/graphics/DecodeRequest.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RowSink.h"

namespace vl {

// Decodes a PNG stream row by row (libpng's row interface) into premultiplied RGBA: every colour type and bit
// depth, 16-bit samples scaled to 8, no gamma change. When the request is smaller than the picture the rows are
// averaged down while they are read, so only the small result is held. An interlaced picture reduced by 2 or
// more takes its rows from the last pass, which holds every other row whole. Null on failure with the reason in
// `error`; logs nothing itself.
class PNGDecoder {
public:
    // The size its header declares.
    static bool readSize(std::FILE* in, int& width, int& height, std::string& error);
    static ImagePtr decode(std::FILE* in, const DecodeRequest& request, std::string& error);
    // The same decode, each row handed to the sink as it is made rather than held.
    static bool stream(std::FILE* in, const DecodeRequest& request, RowSink& sink, std::string& error);
};

}  // namespace vl
