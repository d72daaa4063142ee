/*
 * Exercises the image codecs end to end: pictures go from fixture files or small hand-written
 * buffers through encoder and decoder, and come back as RGBA bytes, colour premultiplied by alpha.
 * PNG results are compared byte for byte, while JPEG against PNG is held to a tolerance, measured
 * by the difference helpers. Other tests patch JPEG bytes in memory to plant an orientation tag or
 * a false size, then look at the decoded image or at the single log line a refusal leaves. Tests
 * that need files put them in the temp directory under names carrying the process id, so that
 * parallel runs don't collide.
 */
#include <gtest/gtest.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/JPEGEncoder.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/PNGEncoder.h"
#include "support/GeneratedImages.h"

namespace fs = std::filesystem;
using namespace vl;

namespace {

std::string fixture(const std::string& name) { return std::string(VISTELUNE_FIXTURES_DIR) + "/" + name; }

std::string readBytes(const std::string& path) {
    std::string s;
    // EXPECT rather than ASSERT, because ASSERT returns void and can't be used in a function with
    // a result. After a failed read the test goes on with whatever s holds.
    EXPECT_TRUE(paths::readFile(path, s)) << path;
    return s;
}

// Largest per-channel difference between two images of the same size.
int maxDifference(const Image& a, const Image& b) {
    EXPECT_EQ(a.pixelWidth(), b.pixelWidth());
    EXPECT_EQ(a.pixelHeight(), b.pixelHeight());
    int worst = 0;
    // A size mismatch is only recorded above, so the loop stops at the shorter buffer and stays
    // inside both.
    for (size_t i = 0; i < std::min(a.pixels().size(), b.pixels().size()); ++i) {
        worst = std::max(worst, std::abs(int(a.pixels()[i]) - int(b.pixels()[i])));
    }
    return worst;
}

double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    // Both images must have the same size: the loop runs over a's samples and indexes b with the
    // same i. Alpha counts as a sample, so for two opaque images the result is three quarters of
    // the mean colour difference.
    for (size_t i = 0; i < a.pixels().size(); ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(a.pixels().size());
}

// A JPEG with an EXIF APP1 segment (big-endian TIFF, IFD0 holding only the orientation) right after SOI.
std::string withExifOrientation(const std::string& jpeg, int orientation) {
    // The length 34 covers itself but not the marker: 2 + 6 for "Exif", 8 for the TIFF header, 2
    // for the entry count, 12 for the entry and 4 for the next-IFD offset. A SHORT sits at the
    // front of its four-byte value field, hence the zeros after the orientation.
    const unsigned char app1[] = {
        0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,                       // marker, length 34, "Exif\0\0"
        'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,                           // TIFF header, IFD0 at 8
        0x00, 0x01,                                                             // one entry
        0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, (unsigned char)orientation, 0x00, 0x00,  // SHORT
        0x00, 0x00, 0x00, 0x00,                                                 // no next IFD
    };
    // The first two bytes are the SOI marker. The segment contains zero bytes, so its string is
    // built with an explicit size; a plain C string would end at the first zero.
    return jpeg.substr(0, 2) + std::string(reinterpret_cast<const char*>(app1), sizeof app1) + jpeg.substr(2);
}

ImagePtr makeImage(int w, int h, std::vector<uint8_t> px, ImageOrientation o = ImageOrientation::Up) {
    return Image::create(w, h, std::move(px), 1.0, o);
}

}  // namespace

TEST(ImageCodec, DecodesPNGFixturesOpaqueTopRowFirst) {
    struct Case { const char* name; int w, h; };
    for (Case c : {Case{"astronaut.png", 512, 512}, Case{"chelsea.png", 451, 300}, Case{"coffee.png", 600, 400}}) {
        ImagePtr image = ImageDecoder::decodeFile(fixture(c.name));
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->pixelWidth(), c.w);
        EXPECT_EQ(image->pixelHeight(), c.h);
        EXPECT_EQ(image->orientation(), ImageOrientation::Up);
        EXPECT_EQ(image->pixel(c.w - 1, c.h - 1)[3], 255);
    }
}

TEST(ImageCodec, JPEGFixtureMatchesThePNGItWasMadeFrom) {
    ImagePtr png = ImageDecoder::decodeFile(fixture("chelsea.png"));
    ImagePtr jpeg = ImageDecoder::decodeFile(fixture("chelsea.jpg"));
    ASSERT_TRUE(png && jpeg);
    EXPECT_EQ(jpeg->orientation(), ImageOrientation::Up);
    EXPECT_LT(meanDifference(*png, *jpeg), 3.0);
    // A row flip would still match on average colour but not pixel for pixel.
    ImagePtr flipped = applyOrientation(*png->withOrientation(ImageOrientation::DownMirrored));
    // DownMirrored swaps the rows top to bottom and leaves the size at 451 x 300, which
    // meanDifference needs.
    EXPECT_GT(meanDifference(*flipped, *jpeg), 10.0);
}

TEST(ImageCodec, JPEGRoundTripStaysCloseAndUnpremultipliesTranslucentPixels) {
    ImagePtr source = ImageDecoder::decodeFile(fixture("coffee.png"));
    ASSERT_TRUE(source);
    std::vector<uint8_t> bytes = JPEGEncoder::encode(*source, 1.0);
    ASSERT_FALSE(bytes.empty());
    ImagePtr back = ImageDecoder::decodeData(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    // The two bounds catch different breaks: one badly wrong block would vanish in a mean over 600
    // x 400 x 4 = 960000 samples, while a slight shift of the whole picture would pass the
    // maximum.
    EXPECT_LE(maxDifference(*source, *back), 12);
    EXPECT_LT(meanDifference(*source, *back), 1.0);
    // Lower quality gives a smaller file.
    EXPECT_LT(JPEGEncoder::encode(*source, 0.3).size(), bytes.size());

    // Premultiplied (100, 50, 0, 128) is straight (199, 100, 0): JPEG drops alpha and keeps the straight colour.
    std::vector<uint8_t> px;
    // 8 x 8 equal pixels fill one JPEG block with no detail to lose, so the tolerance of 2 below
    // only has to absorb rounding. The expected red is 100 * 255 / 128 = 199.2.
    for (int i = 0; i < 64; ++i) px.insert(px.end(), {100, 50, 0, 128});
    bytes = JPEGEncoder::encode(*makeImage(8, 8, px), 1.0);
    back = ImageDecoder::decodeData(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    const uint8_t* p = back->pixel(4, 4);
    EXPECT_NEAR(p[0], 199, 2);
    EXPECT_NEAR(p[1], 100, 2);
    EXPECT_NEAR(p[2], 0, 2);
    EXPECT_EQ(p[3], 255);
}

TEST(ImageCodec, PNGRoundTripIsExactIncludingTranslucentPixels) {
    // Premultiplied pixels, each channel at most its alpha.
    std::vector<uint8_t> px = {255, 0, 0, 255, 10, 20, 30, 40, 0, 0, 0, 0, 1, 1, 1, 1,
                               127, 64, 3, 128, 200, 100, 50, 254, 0, 255, 0, 255, 7, 0, 7, 9};
    ImagePtr source = makeImage(4, 2, px);
    std::vector<uint8_t> bytes = PNGEncoder::encode(*source);
    ASSERT_FALSE(bytes.empty());
    ImagePtr back = ImageDecoder::decodeData(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    // PNG stores straight colour, so each translucent pixel is divided by its alpha and multiplied
    // again. Rounding to nearest brings it back: 10 at alpha 40 becomes 64, and 64 * 40 / 255 =
    // 10.04 gives 10. Truncating at either step could lose one.
    EXPECT_EQ(back->pixels(), px);

    fs::path path = fs::temp_directory_path() / ("vl-codec-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(PNGEncoder::writeFile(*source, path.string()));
    back = ImageDecoder::decodeFile(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), px);
    fs::remove(path);
}

TEST(ImageCodec, ExifOrientationIsReadAndPixelsStayAsStored) {
    std::string jpeg = readBytes(fixture("chelsea.jpg"));
    ImagePtr plain = ImageDecoder::decodeData(jpeg.data(), jpeg.size());
    ASSERT_TRUE(plain);
    for (int o : {3, 6, 8}) {
        std::string tagged = withExifOrientation(jpeg, o);
        ImagePtr image = ImageDecoder::decodeData(tagged.data(), tagged.size());
        ASSERT_TRUE(image) << o;
        // The cast relies on the enumerators having the EXIF numbers, 6 being Right.
        EXPECT_EQ(image->orientation(), ImageOrientation(o));
        EXPECT_EQ(image->pixels(), plain->pixels());
    }
    std::string tagged = withExifOrientation(jpeg, 6);
    ImagePtr right = ImageDecoder::decodeData(tagged.data(), tagged.size());
    // size() is the size as shown, so a quarter turn swaps the stored 451 x 300.
    EXPECT_EQ(right->size(), (Size{300, 451}));
    // An out-of-range tag is ignored.
    std::string bogus = withExifOrientation(jpeg, 9);
    // EXIF defines orientations 1 to 8, so 9 is the first value past the range.
    EXPECT_EQ(ImageDecoder::decodeData(bogus.data(), bogus.size())->orientation(), ImageOrientation::Up);
}

TEST(ImageCodec, EncodingAppliesOrientationSoTheFileIsUpright) {
    // Stored 2 x 1: red, green. Right (6) shows it 1 x 2, red on top.
    ImagePtr image = makeImage(2, 1, {255, 0, 0, 255, 0, 255, 0, 255}, ImageOrientation::Right);
    std::vector<uint8_t> bytes = PNGEncoder::encode(*image);
    ImagePtr back = ImageDecoder::decodeData(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->orientation(), ImageOrientation::Up);
    EXPECT_EQ(back->pixels(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
    // The bytes alone can't prove the turn: red then green reads the same as a 2 x 1 row or a 1 x
    // 2 column. The width tells them apart, and the byte order above rules out a turn the other
    // way.
    EXPECT_EQ(back->pixelWidth(), 1);
}

TEST(ImageCodec, ApplyOrientationTurnsPixelsForEveryOrientation) {
    // Stored 3 x 2, pixel value = its index: 0 1 2 / 3 4 5.
    std::vector<uint8_t> px(6 * 4, 255);
    for (size_t i = 0; i < 6; ++i) px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = uint8_t(i);
    struct Case { ImageOrientation o; int w, h; std::vector<int> shown; };
    // Each list is the shown picture read row by row from the top. For Right, shown (x, y) comes
    // from stored (y, 1 - x): the top left is stored (0, 1), value 3, and beside it stored (0, 0),
    // value 0. The four orientations that swap the axes give 2 x 3.
    const Case cases[] = {
        {ImageOrientation::Up, 3, 2, {0, 1, 2, 3, 4, 5}},
        {ImageOrientation::UpMirrored, 3, 2, {2, 1, 0, 5, 4, 3}},
        {ImageOrientation::Down, 3, 2, {5, 4, 3, 2, 1, 0}},
        {ImageOrientation::DownMirrored, 3, 2, {3, 4, 5, 0, 1, 2}},
        {ImageOrientation::LeftMirrored, 2, 3, {0, 3, 1, 4, 2, 5}},
        {ImageOrientation::Right, 2, 3, {3, 0, 4, 1, 5, 2}},
        {ImageOrientation::RightMirrored, 2, 3, {5, 2, 4, 1, 3, 0}},
        {ImageOrientation::Left, 2, 3, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case& c : cases) {
        ImagePtr up = applyOrientation(*makeImage(3, 2, px, c.o));
        ASSERT_TRUE(up);
        EXPECT_EQ(up->orientation(), ImageOrientation::Up);
        // The size must be right before the loops below read pixels up to c.w and c.h.
        ASSERT_EQ(up->pixelWidth(), c.w) << int(c.o);
        ASSERT_EQ(up->pixelHeight(), c.h);
        std::vector<int> shown;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) shown.push_back(up->pixel(x, y)[0]);
        EXPECT_EQ(shown, c.shown) << "orientation " << int(c.o);
    }
}

TEST(ImageCodec, BadInputGivesNullAndOneLogLineNamingFileAndReason) {
    std::string jpeg = readBytes(fixture("chelsea.jpg"));
    std::string png = readBytes(fixture("chelsea.png"));
    // The JPEG fixture with its frame header's height and width set to 50000 x 50000 (SOF0 after the tables).
    std::string hugeJPEG = jpeg;
    size_t sof = hugeJPEG.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // From the marker, SOF0 holds two marker bytes, two of length and one of precision, so height
    // is at 5 and 6 and width at 7 and 8, high byte first. 0xC350 is 50000.
    hugeJPEG[sof + 5] = char(0xC3), hugeJPEG[sof + 6] = 0x50, hugeJPEG[sof + 7] = char(0xC3), hugeJPEG[sof + 8] = 0x50;

    struct Case { const char* file; std::string bytes; const char* reason; };
    // The reasons are substrings to look for in the log line. photo.png has JPEG bytes under a PNG
    // name, so its reason also shows that the content picked the decoder.
    const Case cases[] = {
        {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2), "corrupt JPEG"},
        {"header-only.jpg", jpeg.substr(0, 200), "JPEG"},
        {"truncated.png", png.substr(0, png.size() / 2), "PNG"},
        {"header-only.png", png.substr(0, 40), "PNG"},
        {"zero.jpg", "", "empty"},
        {"text.png", "this is not an image at all", "not a JPEG or PNG"},
        {"photo.png", jpeg.substr(0, 3) + std::string(500, 'x'), "JPEG"},  // JPEG magic, garbage after
        {"huge.png", readBytes(fixture("huge-dimensions.png")), "too large"},
        {"huge.jpg", hugeJPEG, "too large"},
    };
    fs::path dir = fs::temp_directory_path() / ("vl-badimages-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        std::string path = (dir / c.file).string();
        ASSERT_TRUE(paths::writeFileAtomically(path, c.bytes));
        // A fresh capture for each case, started after the file is written, so that the count
        // below covers this decode alone.
        test::LogCapture log;
        EXPECT_FALSE(ImageDecoder::decodeFile(path)) << c.file;
        ASSERT_EQ(log.lines.size(), 1u) << c.file;
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
    }
    test::LogCapture log;
    EXPECT_FALSE(ImageDecoder::decodeFile((dir / "missing.png").string()));
    EXPECT_EQ(log.lines.size(), 1u);
    fs::remove_all(dir);
}

TEST(ImageCodec, RecognisesContentByMagicNotByName) {
    fs::path path = fs::temp_directory_path() / ("vl-magic-" + std::to_string(::getpid()) + ".png");
    fs::copy_file(fixture("chelsea.jpg"), path, fs::copy_options::overwrite_existing);
    ImagePtr image = ImageDecoder::decodeFile(path.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 451);
    fs::remove(path);
}

// The decoder reads its file in blocks. A file of several of them, its header padded with APP segments that
// straddle a block's end, has its size read and decodes to exactly what libjpeg gives from the bytes in memory; cut short past the first
// block, it is refused.
TEST(ImageCodec, AJPEGOfManyReadBlocksDecodesAsFromMemory) {
    const fs::path dir = fs::temp_directory_path() / ("vl-bigjpeg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string plain = (dir / "plain.jpg").string();
    uint32_t seed = 7;
    ASSERT_TRUE(test::writeJPEG(plain, 900, 700, 98, [&](int y, uint8_t* rgba) {
        // The generator's top 6 bits add noise of 0 to 63 to a gradient. Noise compresses badly,
        // which makes the file large, and the fixed seed, carried from row to row by reference,
        // makes it the same on each run.
        for (int x = 0; x < 900; ++x, rgba += 4)
            for (int c = 0; c < 3; ++c) rgba[c] = uint8_t(x + y * c + ((seed = seed * 1664525u + 1013904223u) >> 26));
    }));
    std::string padding;
    // Each APP9 segment has the largest length, 0xFFFF, which counts its own two bytes and leaves
    // 0xFFFD for the payload. With the marker that is 65537 bytes, so the fourth segment runs from
    // offset 196613 to 262150 and crosses 256 KiB (262144). All six push the frame header beyond
    // 393000 bytes.
    for (int i = 0; i < 6; ++i) padding += std::string("\xFF\xE9\xFF\xFF", 4) + std::string(0xFFFD, char('a' + i));
    const std::string jpeg = readBytes(plain).insert(2, padding);
    ASSERT_GT(jpeg.size(), 3u * 256 * 1024) << "the picture must fill a few read blocks";
    const std::string whole = (dir / "whole.jpg").string();
    ASSERT_TRUE(paths::writeFileAtomically(whole, jpeg));

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_decompress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this buffer without copying it, so jpeg must stay alive and
    // unchanged until the decode is finished.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    // Must stand between these two calls: reading the header sets the default colour space, and
    // starting the decode fixes it. This format fills the fourth byte with 255, matching the
    // decoder's opaque pixels.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // output_width and output_height are valid only once the decode has started.
    std::vector<uint8_t> want(size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the row pointer is worked out anew for
        // each call.
        JSAMPROW row = want.data() + size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    const std::optional<ImageDecoder::Header> header = ImageDecoder::readHeader(whole);  // read in smaller blocks
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 900);
    EXPECT_EQ(header->height, 700);
    ImagePtr image = ImageDecoder::decodeFile(whole);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 900);
    // No tolerance here: a byte dropped or repeated where two blocks meet would upset the
    // entropy-coded data after it and show up in the pixels.
    EXPECT_TRUE(image->pixels() == want) << "the decode differs from libjpeg's own from memory";

    const std::string cut = (dir / "cut.jpg").string();
    // At least 3 * 256 KiB minus 200 KiB, or 581632 bytes, remain. That is past the padding, so
    // the file breaks off in the picture's own data and not in the APP segments.
    ASSERT_TRUE(paths::writeFileAtomically(cut, jpeg.substr(0, jpeg.size() - 200 * 1024)));
    test::LogCapture log;
    EXPECT_FALSE(ImageDecoder::decodeFile(cut));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("corrupt JPEG"), std::string::npos) << log.lines[0];
    fs::remove_all(dir);
}
