/*
 * Turns a path or a block of bytes into a C stream, so that both kinds of source share one
 * decoding path. The first bytes choose the JPEG or PNG decoder, which then returns a picture,
 * feeds a sink or reports the declared size. Helpers that peek at the stream rewind it afterwards,
 * since the next reader expects to start at byte 0. Each helper puts its reason for failing in a
 * shared error string, and the public methods pass result and reason through one logging step.
 */
#include "platform/graphics/ImageDecoder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/JPEGDecoder.h"
#include "platform/graphics/PNGDecoder.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// EXIF sits in the first segment after the start marker, at most 64 KiB long.
constexpr size_t kExifSearchBytes = 128 * 1024;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Stream = std::unique_ptr<std::FILE, FileCloser>;

// Folders and pipes open as streams too, and would read as empty or block; no photo is larger than the cap.
Stream openFile(const std::string& path, std::string& error) {
    std::error_code ec;
    const bool regular = fs::is_regular_file(path, ec);
    const uintmax_t bytes = regular ? fs::file_size(path, ec) : 0;
    // This test comes before the size test because a failing file_size returns the largest
    // uintmax_t, which would otherwise be reported as a file that is too large.
    if (!regular || ec) {
        error = "cannot read the file";
        return nullptr;
    }
    if (bytes > kMaxImageFileBytes) {
        error = "file too large";
        return nullptr;
    }
    Stream stream(std::fopen(path.c_str(), "rb"));
    if (!stream) error = "cannot read the file";
    return stream;
}

Stream openBytes(const void* data, size_t size, std::string& error) {
    // Null data reports "no data", while a valid pointer with size 0 reports "empty file".
    if (!data || size == 0) {
        error = data ? "empty file" : "no data";
        return nullptr;
    }
    // The stream reads the caller's memory in place, so those bytes must stay alive until it is
    // closed. The mode is read-only, which is why casting away const does no harm.
    Stream stream(fmemopen(const_cast<void*>(data), size, "rb"));
    if (!stream) error = "out of memory";
    return stream;
}

// A JPEG is accepted on three bytes, but a PNG needs its whole eight-byte signature. A file of two
// bytes is therefore neither, and an empty one gets its own message.
std::optional<ImageFormat> sniff(std::FILE* in, std::string& error) {
    static const uint8_t pngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t head[8] = {};
    const size_t n = std::fread(head, 1, sizeof head, in);
    // Rewinding also clears the end-of-file state that a source shorter than eight bytes leaves
    // behind.
    std::rewind(in);
    if (n == 0) error = "empty file";
    else if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return ImageFormat::JPEG;
    else if (n == 8 && std::memcmp(head, pngMagic, 8) == 0) return ImageFormat::PNG;
    else error = "not a JPEG or PNG file";
    return std::nullopt;
}

ImageOrientation exifOrientation(std::FILE* in) {
    std::vector<uint8_t> head(kExifSearchBytes);
    // Shrinks the buffer to what was really read, so a short file does not hand zero padding to
    // the EXIF parser.
    head.resize(std::fread(head.data(), 1, head.size(), in));
    std::rewind(in);
    return ExifOrientation::read(head.data(), head.size());
}

ImagePtr decodeStream(std::FILE* in, const DecodeRequest& request, std::string& error) {
    std::optional<ImageFormat> format = sniff(in, error);
    if (!format) return nullptr;
    if (*format == ImageFormat::PNG) return PNGDecoder::decode(in, request, error);
    // Must come before the decode, which consumes the stream; exifOrientation rewinds it for the
    // decoder.
    const ImageOrientation orientation = exifOrientation(in);
    ImagePtr image = JPEGDecoder::decode(in, request, error);
    // withOrientation copies all the pixels, so an upright picture is returned as it is.
    return image && orientation != ImageOrientation::Up ? image->withOrientation(orientation) : image;
}

// The EXIF orientation is not looked up here, as a sink receives plain rows; a caller that has to
// turn them can get it from readHeader.
bool rowStream(std::FILE* in, const DecodeRequest& request, RowSink& sink, std::string& error) {
    std::optional<ImageFormat> format = sniff(in, error);
    if (!format) return false;
    return *format == ImageFormat::PNG ? PNGDecoder::stream(in, request, sink, error)
                                       : JPEGDecoder::stream(in, request, sink, error);
}

std::optional<ImageDecoder::Header> headerOf(std::FILE* in, std::string& error) {
    std::optional<ImageFormat> format = sniff(in, error);
    if (!format) return std::nullopt;
    ImageDecoder::Header header{*format, 0, 0, ImageOrientation::Up};
    if (*format == ImageFormat::JPEG) header.orientation = exifOrientation(in);
    const bool read = *format == ImageFormat::JPEG ? JPEGDecoder::readSize(in, header.width, header.height, error)
                                                   : PNGDecoder::readSize(in, header.width, header.height, error);
    if (!read) return std::nullopt;
    // For example, 40000 x 30000 is 1.2 billion pixels and is refused, while 30000 x 30000, at 900
    // million, passes.
    if (!declaredSizeAllowed(header.width, header.height)) {
        error = "dimensions " + std::to_string(header.width) + " x " + std::to_string(header.height) + " too large";
        return std::nullopt;
    }
    return header;
}

// Works for a pointer, a bool or an optional alike, since each tests false on failure. The result
// is passed on unchanged.
template <typename Result>
Result logged(Result result, const std::string& name, const std::string& error) {
    if (!result) logLine("Cannot decode image " + name + ": " + (error.empty() ? "no data" : error));
    return result;
}

}  // namespace

ImagePtr ImageDecoder::decodeFile(const std::string& path, const DecodeRequest& request) {
    std::string error;
    Stream in = openFile(path, error);
    // The error goes in by reference, so logged sees the text written while its first argument was
    // being worked out. The stream closes when the method returns.
    return logged(in ? decodeStream(in.get(), request, error) : nullptr, path, error);
}

ImagePtr ImageDecoder::decodeData(const void* data, size_t size, const std::string& name) {
    return decodeData(data, size, DecodeRequest{}, name);
}

ImagePtr ImageDecoder::decodeData(const void* data, size_t size, const DecodeRequest& request,
                                  const std::string& name) {
    std::string error;
    Stream in = openBytes(data, size, error);
    return logged(in ? decodeStream(in.get(), request, error) : nullptr, name, error);
}

bool ImageDecoder::streamFile(const std::string& path, const DecodeRequest& request, RowSink& sink) {
    std::string error;
    Stream in = openFile(path, error);
    // When the open failed, rowStream is not called and the message from openFile is the one
    // logged.
    return logged(in && rowStream(in.get(), request, sink, error), path, error);
}

bool ImageDecoder::streamData(const void* data, size_t size, const DecodeRequest& request, RowSink& sink,
                              const std::string& name) {
    std::string error;
    Stream in = openBytes(data, size, error);
    return logged(in && rowStream(in.get(), request, sink, error), name, error);
}

std::optional<ImageDecoder::Header> ImageDecoder::readHeader(const std::string& path) {
    std::string error;
    Stream in = openFile(path, error);
    return logged(in ? headerOf(in.get(), error) : std::nullopt, path, error);
}

std::optional<ImageDecoder::Header> ImageDecoder::readHeader(const void* data, size_t size, const std::string& name) {
    std::string error;
    Stream in = openBytes(data, size, error);
    return logged(in ? headerOf(in.get(), error) : std::nullopt, name, error);
}

}  // namespace vl
