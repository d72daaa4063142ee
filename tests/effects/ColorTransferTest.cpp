/*
 * Checks the transfer of one picture's colour statistics onto another, the l-alpha-beta
 * conversions beneath it, and the colour matcher. Generated pictures or decoded fixtures go
 * through processImages, and the result is compared byte by byte with the input, a known colour or
 * a plain reference computation. The usual tolerance of one step allows for the cut on the way
 * back to bytes, where a tiny rounding difference can tip a value to the next whole number. The
 * streamed road is checked twice: transferColours against the transfer in memory, and
 * StreamedLabStatistics against the statistics of a held picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "effects/ColorMatcher.h"
#include "effects/ColorTransfer.h"
#include "effects/StreamedLabStatistics.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/Orientation.h"
#include "support/ColorTransferReference.h"

using namespace vl;

namespace {

// A deterministic picture with smooth colour and some texture; alpha varies to show it is kept.
ImagePtr makePicture(int w, int h, unsigned seed) {
    // The cast comes before the multiplication, so the byte count is computed in size_t and not in
    // int.
    std::vector<uint8_t> px(size_t(w) * h * 4);
    unsigned state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps instead of overflowing. The state moves one step per pixel
            // in row order, so the same size and seed give the same bytes on every run.
            state = state * 1103515245u + 12345u;
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            // The ramp reaches 255 at the right edge and the top four bits of state add 0 to 15,
            // so the sum can wrap: 255 + 15 = 270 becomes 14. The max keeps a picture one pixel
            // wide from dividing by zero.
            p[0] = uint8_t((x * 255 / std::max(1, w - 1) + (state >> 28)) & 0xff);
            // Runs from 30 in the top row to 230 in the bottom one, so green does not wrap.
            p[1] = uint8_t((y * 200 / std::max(1, h - 1) + 30) & 0xff);
            p[2] = uint8_t(((x + y) * 7 + (seed * 13)) & 0xff);
            p[3] = uint8_t(255 - (x % 3));
        }
    return Image::create(w, h, std::move(px));
}

// An opaque picture of a single colour. Its channels have no spread, which is the edge case for a
// transfer that scales by deviations.
ImagePtr flat(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = 255;
    }
    return Image::create(w, h, std::move(px));
}

// Gives the largest gap between bytes at the same index, so one byte off by 3 yields 3 however
// well the rest match. The loop follows a's size, so b must hold at least as many bytes. Alpha
// counts only when colourOnly is false.
int maxByteDifference(const Image& a, const Image& b, bool colourOnly = true) {
    int worst = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        if (colourOnly && i % 4 == 3) continue;
        worst = std::max(worst, std::abs(int(a.pixels()[i]) - int(b.pixels()[i])));
    }
    return worst;
}

}  // namespace

TEST(ColorTransfer, BlackIsFlooredToMinusFiveInEveryConeChannel) {
    const double black[3] = {0, 0, 0};
    double lab[3];
    RGB2LAB(black, lab, lms2labMatrix());
    // With -5 in all three cone channels, l is their sum over the root of three: -15 / sqrt(3) =
    // -5 * sqrt(3), about -8.66. The other two axes are differences between channels and cancel
    // out.
    EXPECT_NEAR(lab[0], -5 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(lab[1], 0, 1e-12);
    EXPECT_NEAR(lab[2], 0, 1e-12);
}

TEST(ColorTransfer, ConversionBackTruncatesAndClamps) {
    // l far above white and far below black; the fractions are cut, never rounded.
    struct Case {
        double lab[3];
        double expected;
    } cases[] = {{{20, 0, 0}, 255}, {{-20, 0, 0}, 0}};
    for (const auto& c : cases) {
        double rgb[3];
        LAB2RGB(c.lab, rgb, lab2lmsMatrix());
        for (double v : rgb) EXPECT_EQ(v, c.expected);
    }
    const double grey[3] = {117, 117, 117};
    double lab[3], rgb[3];
    RGB2LAB(grey, lab, lms2labMatrix());
    LAB2RGB(lab, rgb, lab2lmsMatrix());
    for (double v : rgb) {
        EXPECT_EQ(v, std::trunc(v));
        // The cut can cost a whole step: a value of 116.9999 comes back as 116.
        EXPECT_NEAR(v, 117, 1);
    }
}

TEST(ColorTransfer, SameImageAsSourceAndTargetComesBackWithinOneStep) {
    ImagePtr picture = makePicture(64, 48, 7);
    ImagePtr result = ColorTransfer().processImages(picture, picture);
    ASSERT_TRUE(result);
    EXPECT_LE(maxByteDifference(*result, *picture), 1);
}

TEST(ColorTransfer, KeepsSourceGeometryAndAlphaWhateverTheTargetSize) {
    ImagePtr source = makePicture(7, 5, 3);
    ImagePtr target = makePicture(400, 300, 11);
    ImagePtr result = ColorTransfer().processImages(source, target);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pixelWidth(), 7);
    EXPECT_EQ(result->pixelHeight(), 5);
    EXPECT_EQ(result->bytesPerRow(), source->bytesPerRow());
    // Starting at 3 and stepping by 4 visits the alpha bytes alone; they must be equal, with no
    // tolerance.
    for (size_t i = 3; i < source->pixels().size(); i += 4) EXPECT_EQ(result->pixels()[i], source->pixels()[i]);
}

TEST(ColorTransfer, FlatTargetGivesEveryPixelTheTargetColour) {
    ImagePtr result = ColorTransfer().processImages(makePicture(32, 32, 5), flat(9, 9, 180, 90, 40));
    ASSERT_TRUE(result);
    // A second source with quite different colours must end in the same bytes, because a target
    // without spread leaves nothing of the source's own variation.
    ImagePtr expected = ColorTransfer().processImages(flat(32, 32, 1, 2, 3), flat(9, 9, 180, 90, 40));
    ASSERT_TRUE(expected);
    EXPECT_EQ(maxByteDifference(*result, *expected), 0);
    EXPECT_NEAR(result->pixel(0, 0)[0], 180, 1);
    EXPECT_NEAR(result->pixel(0, 0)[1], 90, 1);
    EXPECT_NEAR(result->pixel(0, 0)[2], 40, 1);
}

TEST(ColorTransfer, FlatSourceTakesTheTargetMeanInsteadOfDividingByZero) {
    ImagePtr target = makePicture(40, 40, 9);
    ImagePtr result = ColorTransfer().processImages(flat(8, 8, 100, 100, 100), target);
    ASSERT_TRUE(result);
    // The target's mean colour, the same for every pixel: not the black a NaN would give.
    const uint8_t* first = result->pixel(0, 0);
    // The bound only has to tell a real mean colour from black, whose sum would be 0.
    EXPECT_GT(first[0] + first[1] + first[2], 60);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(result->pixel(x, y)[c], first[c]);
}

TEST(ColorTransfer, MatchesThePlainTableComputationWithinOneStep) {
    ImagePtr source = makePicture(300, 200, 21);
    ImagePtr target = makePicture(500, 350, 4);
    ImagePtr fast = ColorTransfer().processImages(source, target);
    ImagePtr plain = reference::colorTransferReference(*source, *target);
    ASSERT_TRUE(fast && plain);
    // Passing false brings alpha into the comparison as well.
    EXPECT_LE(maxByteDifference(*fast, *plain, false), 1);
}

TEST(ColorTransfer, RealPhotosMatchThePlainComputationWithinOneStep) {
    ImagePtr coffee = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
    ImagePtr chelsea = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/chelsea.png");
    ASSERT_TRUE(coffee && chelsea);
    ImagePtr fast = ColorTransfer().processImages(coffee, chelsea);
    ImagePtr plain = reference::colorTransferReference(*coffee, *chelsea);
    ASSERT_TRUE(fast && plain);
    // Without this check, two computations that both returned the source unchanged would pass the
    // comparison above.
    EXPECT_LE(maxByteDifference(*fast, *plain, false), 1);
    // The transfer really moved the colours towards the cat's.
    EXPECT_GT(maxByteDifference(*fast, *coffee), 20);
}

// The worker's road loads both pictures meanwhile and hands back rows bottom first, as a texture takes them:
// turned upright, the transfer of the pictures in memory. A loader that gives nothing gives nothing.
TEST(ColorTransfer, LoadingGivesTheSameTransferWithItsRowsBottomFirst) {
    ImagePtr source = makePicture(300, 200, 21);
    ImagePtr target = makePicture(500, 350, 4);
    // Hands the target's rows to the sink and reports success. It refers to target by reference,
    // so target must live as long as the streamer is used.
    const RowStreamer streamTarget = [&](RowSink& sink) {
        streamRows(*target, sink);
        return true;
    };
    ImagePtr loaded = transferColours([&] { return source; }, streamTarget);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->orientation(), ImageOrientation::DownMirrored);
    ImagePtr upright = applyOrientation(*loaded);
    ASSERT_TRUE(upright);
    // Equality is not demanded here: statistics summed from streamed rows may round differently
    // from those of the held picture, and the cut can turn that into one step.
    EXPECT_LE(maxByteDifference(*upright, *ColorTransfer().processImages(source, target), false), 1);

    EXPECT_EQ(transferColours([] { return ImagePtr(); }, streamTarget), nullptr);
    // The source is present in this call, so the failed target stream alone must be enough to give
    // no picture.
    EXPECT_EQ(transferColours([&] { return source; }, [](RowSink&) { return false; }), nullptr);
}

// The held photo's statistics as the transfer always took them: l-alpha-beta of every pixel, then their means
// and deviations.
void heldStatistics(const Image& image, double stats[6]) {
    std::vector<double> table(image.pixels().size());
    // The table has one double per image byte, so the same offset o serves both arrays. The whole
    // table must be filled before getStatLab takes its means and deviations.
    for (size_t o = 0; o < table.size(); o += 4) processPixel(image.pixels().data(), o, table.data());
    getStatLab(table.data(), image.pixelWidth(), image.pixelHeight(), stats);
}

// Taken as the rows arrive (in batches of any size, summed in bands on several threads), the statistics are the
// held picture's within rounding, on every run alike; a stream that brought no pixel gives none.
TEST(StreamedLabStatistics, EqualTheHeldPicturesWithinRounding) {
    PhotoPtr photo = Photo::open(VISTELUNE_FIXTURES_DIR "/chelsea.jpg");
    ImagePtr coffee = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
    ASSERT_TRUE(photo && coffee);
    struct Case { ImagePtr held; std::function<bool(RowSink&)> stream; };
    // Each case pairs a held picture with a stream of the same pixels; the two size arguments must
    // agree within a row, or the statistics would describe different pictures.
    const Case cases[] = {
        {photo->decodeAtLeast(0, 0), [&](RowSink& sink) { return photo->streamAtLeast(0, 0, sink); }},
        {photo->decodeAtLeast(150, 100), [&](RowSink& sink) { return photo->streamAtLeast(150, 100, sink); }},
        {coffee, [&](RowSink& sink) {  // 7 rows at a time, the last batch short
             // The min shortens the last batch to the rows left: 100 rows would go as 14 batches
             // of 7 and one of 2.
             for (int y = 0; y < coffee->pixelHeight(); y += 7)
                 sink.takeRows(coffee->pixel(0, y), coffee->pixelWidth(), std::min(7, coffee->pixelHeight() - y));
             return true;
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.held);
        double held[6], streamed[6], again[6];
        heldStatistics(*c.held, held);
        StreamedLabStatistics first, second;
        ASSERT_TRUE(c.stream(first) && first.finish(streamed));
        ASSERT_TRUE(c.stream(second) && second.finish(again));
        for (int k = 0; k < 6; ++k) {
            // The tolerance is relative for values above 1 and absolute below, so a mean close to
            // zero does not demand an impossibly small error.
            EXPECT_NEAR(streamed[k], held[k], 1e-9 * std::max(1.0, std::abs(held[k]))) << k;
            // Exact equality between two runs: the order in which threads finish must not reach
            // the sums.
            EXPECT_EQ(streamed[k], again[k]) << k;
        }
    }
    double none[6];
    // The array stays uninitialised here, so only the returned flag may be looked at.
    EXPECT_FALSE(StreamedLabStatistics().finish(none));
}

TEST(ColorTransfer, MissingImageGivesNothing) {
    EXPECT_EQ(ColorTransfer().processImages(nullptr, makePicture(2, 2, 1)), nullptr);
    EXPECT_EQ(ColorTransfer().processImages(makePicture(2, 2, 1), nullptr), nullptr);
}

TEST(ColorMatcher, MatchingAPictureToItselfChangesNothing) {
    ImagePtr picture = makePicture(50, 40, 2);
    ImagePtr result = ColorMatcher().processImages(picture, picture);
    ASSERT_TRUE(result);
    // Zero tolerance, alpha included: unlike the transfer above, the matcher must give back
    // identical bytes.
    EXPECT_EQ(maxByteDifference(*result, *picture, false), 0);
}
