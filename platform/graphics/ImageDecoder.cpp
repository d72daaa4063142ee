#include "platform/graphics/ImageDecoder.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/JPEGDecoder.h"
#include "platform/graphics/PNGDecoder.h"

namespace vl {
namespace {

ImagePtr decodeBytes(const uint8_t* bytes, size_t size, std::string& error) {
    static const uint8_t pngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size == 0) {
        error = "empty file";
        return nullptr;
    }
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        ImagePtr image = JPEGDecoder::decode(bytes, size, error);
        if (!image) return nullptr;
        ImageOrientation o = ExifOrientation::read(bytes, size);
        return o == ImageOrientation::Up ? image : image->withOrientation(o);
    }
    if (size >= 8 && std::memcmp(bytes, pngMagic, 8) == 0) return PNGDecoder::decode(bytes, size, error);
    error = "not a JPEG or PNG file";
    return nullptr;
}

}  // namespace

ImagePtr ImageDecoder::decodeFile(const std::string& path) {
    std::error_code ec;
    uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (!ec && bytes > kMaxImageFileBytes) {
        logLine("Cannot decode image " + path + ": file too large");
        return nullptr;
    }
    std::string contents;
    if (ec || !paths::readFile(path, contents)) {
        logLine("Cannot decode image " + path + ": cannot read the file");
        return nullptr;
    }
    return decodeData(contents.data(), contents.size(), path);
}

ImagePtr ImageDecoder::decodeData(const void* data, size_t size, const std::string& name) {
    std::string error;
    ImagePtr image = data ? decodeBytes(static_cast<const uint8_t*>(data), size, error) : nullptr;
    if (!image) logLine("Cannot decode image " + name + ": " + (error.empty() ? "no data" : error));
    return image;
}

}  // namespace vl
