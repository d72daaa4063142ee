#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/DecodeRequest.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RowSink.h"

namespace vl {

enum class ImageFormat { JPEG, PNG };

// Reads a JPEG or PNG, told apart by its first bytes (never by the file name), from a file (streamed, never read
// whole) or from bytes in memory. JPEGs carry their EXIF orientation as the Image's flag, pixels as stored. A
// request asks for a reduced picture (see DecodeRequest); without one the picture comes at its full size. Any
// failure gives null (or no header) and one log line naming the source and the reason.
class ImageDecoder {
public:
    // What a photo's header declares, read without decoding it: the stored size and orientation.
    struct Header {
        ImageFormat format;
        int width;
        int height;
        ImageOrientation orientation;
    };

    static ImagePtr decodeFile(const std::string& path, const DecodeRequest& request = {});
    // `name` stands for the source in the log line.
    static ImagePtr decodeData(const void* data, size_t size, const std::string& name = "image data");
    static ImagePtr decodeData(const void* data, size_t size, const DecodeRequest& request, const std::string& name);
    // The same decodes, each row handed to the sink as it is made (in stored order, see RowSink) rather than held.
    // False, and the log line, on failure; the sink may have had some rows by then.
    static bool streamFile(const std::string& path, const DecodeRequest& request, RowSink& sink);
    static bool streamData(const void* data, size_t size, const DecodeRequest& request, RowSink& sink,
                           const std::string& name);

    // A declared size beyond kMaxDeclaredPixels is refused here already.
    static std::optional<Header> readHeader(const std::string& path);
    static std::optional<Header> readHeader(const void* data, size_t size, const std::string& name);
};

}  // namespace vl
