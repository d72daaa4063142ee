// libFuzzer harness for the photo decoders: whatever the bytes, a decode ends in a whole picture or a null, never
// in a crash, a hang, a leak or a picture smaller than its size says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ThumbnailDecoder.h"

namespace {
constexpr int kThumbnailSide = 48;

void checkWhole(const vl::Image& image) {
    if (image.pixelWidth() <= 0 || image.pixelHeight() <= 0 ||
        image.pixels().size() < image.bytesPerRow() * static_cast<size_t>(image.pixelHeight()))
        __builtin_trap();
    // Reads the last pixel, so a buffer that only claims its size is caught by the address checks.
    volatile uint8_t last = *image.pixel(image.pixelWidth() - 1, image.pixelHeight() - 1);
    (void)last;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vl::setLogSink([](const std::string&) {});  // every refused input would log a line
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (vl::ImagePtr image = vl::ImageDecoder::decodeData(data, size)) checkWhole(*image);
    // Reduced while decoding, as a photo is opened at its working size.
    if (vl::ImagePtr reduced = vl::ImageDecoder::decodeData(data, size, vl::DecodeRequest{3, 2}, "image data"))
        checkWhole(*reduced);
    if (vl::ImagePtr thumbnail = vl::ThumbnailDecoder::decodeData(data, size, kThumbnailSide)) {
        checkWhole(*thumbnail);
        if (thumbnail->pixelWidth() != kThumbnailSide || thumbnail->pixelHeight() != kThumbnailSide) __builtin_trap();
    }
    return 0;
}
