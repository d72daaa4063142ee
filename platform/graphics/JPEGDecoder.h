#pragma once

#include <cstdio>
#include <string>

#include "platform/graphics/DecodeRequest.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RowSink.h"

namespace vl {

// Decodes a JPEG stream row by row (libjpeg-turbo's scanline interface): at the smallest of its scaling factors
// (M/8) that still gives what the request asks, and averaged down further while it is read when the request is
// smaller still, so that a large photo is never held at its full size. Premultiplied RGBA, orientation Up (EXIF
// is read elsewhere). Strict: the first warning of a damaged stream stops it. Null on failure with the reason in
// `error`; logs nothing itself.
class JPEGDecoder {
public:
    // The size its frame header declares.
    static bool readSize(std::FILE* in, int& width, int& height, std::string& error);
    static ImagePtr decode(std::FILE* in, const DecodeRequest& request, std::string& error);
    // The same decode, each row handed to the sink as it is made rather than held.
    static bool stream(std::FILE* in, const DecodeRequest& request, RowSink& sink, std::string& error);
};

}  // namespace vl
