/*
 * Recolours one picture so that its tones are spread like another's. Cumulative histograms of both
 * are turned into one 256-entry lookup table per channel, which is then applied to a copy of the
 * source's bytes; alpha passes through unchanged.
 */
#include "effects/ColorMatcher.h"

#include <array>

namespace vl {
namespace {

using Table = std::array<float, 256>;

// Normalised cumulative histograms of red, green and blue.
std::array<Table, 3> cumulativeHistograms(const Image& image) {
    std::array<Table, 3> hist{};
    const auto& px = image.pixels();
    for (size_t o = 0; o + 3 < px.size(); o += 4)
        for (int c = 0; c < 3; ++c) hist[c][px[o + c]] += 1;
    for (Table& h : hist) {
        for (int i = 1; i < 256; ++i) h[i] += h[i - 1];
        // An image without pixels keeps its zeros instead of being divided by a zero total.
        if (h[255] > 0)
            for (float& v : h) v /= h[255];
    }
    return hist;
}

}  // namespace

ImagePtr ColorMatcher::processImages(const ImagePtr& source, const ImagePtr& destination) const {
    if (!source || !destination) return nullptr;
    const auto src = cumulativeHistograms(*source);
    const auto dst = cumulativeHistograms(*destination);
    std::array<std::array<uint8_t, 256>, 3> mapping{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i) {
            // Walks down to the lowest level whose destination share reaches the source's: with
            // shares of 0.2 at 99 and 0.6 at 100, a source share of 0.5 maps to 100.
            int j = 255;
            while (j - 1 >= 0 && src[c][i] <= dst[c][j - 1]) --j;
            mapping[c][i] = static_cast<uint8_t>(j);
        }
    std::vector<uint8_t> bytes = source->pixels();
    for (size_t o = 0; o + 3 < bytes.size(); o += 4)
        for (int c = 0; c < 3; ++c) bytes[o + c] = mapping[c][bytes[o + c]];
    return Image::create(source->pixelWidth(), source->pixelHeight(), std::move(bytes), 1.0, ImageOrientation::Up);
}

}  // namespace vl
