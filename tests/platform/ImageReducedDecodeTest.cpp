// Decoding at the size that is needed: PNGs of every layout read row by row and averaged down as they are read,
// JPEGs at the decoder's smallest sufficient scale, photos upright at the size asked, and one memory budget.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "LogCapture.h"
#include "platform/base/Paths.h"
#include "platform/graphics/DecodeBudget.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Photo.h"
#include "platform/graphics/RowReducer.h"
#include "support/GeneratedImages.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

using test::PNGLayout;

// A picture where every pixel differs from its neighbours, with alpha across the whole range.
void patternRow(int y, uint8_t* rgba, int width) {
    for (int x = 0; x < width; ++x) {
        uint8_t* p = rgba + size_t(x) * 4;
        p[0] = uint8_t(x * 7 + y * 3);
        p[1] = uint8_t(x * 2 + y * 11);
        p[2] = uint8_t((x ^ y) * 5);
        p[3] = uint8_t(255 - (x + y) % 200);
    }
}

// What the decoder must give for a row function: premultiplied, rounded to the nearest.
std::vector<uint8_t> premultipliedPicture(int w, int h, const test::RowFunction& row, bool opaque) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        uint8_t* r = px.data() + size_t(y) * w * 4;
        row(y, r);
        for (int x = 0; x < w; ++x) {
            uint8_t* p = r + size_t(x) * 4;
            if (opaque) p[3] = 255;
            for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * p[3] + 127) / 255);
        }
    }
    return px;
}

// Averages of k x k blocks, those at the edges holding fewer pixels.
std::vector<uint8_t> boxAverage(const std::vector<uint8_t>& px, int w, int h, int k, int& ow, int& oh) {
    ow = (w + k - 1) / k;
    oh = (h + k - 1) / k;
    std::vector<uint8_t> out(size_t(ow) * oh * 4);
    for (int oy = 0; oy < oh; ++oy)
        for (int ox = 0; ox < ow; ++ox)
            for (int c = 0; c < 4; ++c) {
                unsigned sum = 0, n = 0;
                for (int y = oy * k; y < std::min(h, oy * k + k); ++y)
                    for (int x = ox * k; x < std::min(w, ox * k + k); ++x, ++n) sum += px[(size_t(y) * w + x) * 4 + c];
                out[(size_t(oy) * ow + ox) * 4 + c] = uint8_t((sum + n / 2) / n);
            }
    return out;
}

double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(a.pixels().size());
}

class ReducedDecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vl-reduced-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(ReducedDecodeTest, PNGOfEveryLayoutDecodesToItsPixels) {
    const int w = 61, h = 37;
    std::vector<std::array<uint8_t, 4>> palette;
    for (int i = 0; i < 16; ++i) palette.push_back({uint8_t(i * 16), uint8_t(255 - i * 9), uint8_t(i * 5), uint8_t(i * 17)});
    auto pattern = [&](int y, uint8_t* rgba) { patternRow(y, rgba, w); };
    auto indices = [&](int y, uint8_t* rgba) {
        for (int x = 0; x < w; ++x) rgba[x * 4] = uint8_t((x + y) % 16);
    };
    auto paletteColours = [&](int y, uint8_t* rgba) {
        for (int x = 0; x < w; ++x) std::copy_n(palette[size_t((x + y) % 16)].data(), 4, rgba + x * 4);
    };
    // Grey layouts show the red sample in every channel.
    auto grey = [&](bool alpha) {
        return [&, alpha](int y, uint8_t* rgba) {
            patternRow(y, rgba, w);
            for (int x = 0; x < w; ++x) {
                rgba[x * 4 + 1] = rgba[x * 4 + 2] = rgba[x * 4];
                if (!alpha) rgba[x * 4 + 3] = 255;
            }
        };
    };
    struct Case {
        const char* name;
        PNGLayout layout;
        test::RowFunction written, shown;
        bool opaque;
    };
    const Case cases[] = {
        {"grey", {PNG_COLOR_TYPE_GRAY}, pattern, grey(false), true},
        {"grey-alpha", {PNG_COLOR_TYPE_GRAY_ALPHA}, pattern, grey(true), false},
        {"rgb", {PNG_COLOR_TYPE_RGB}, pattern, pattern, true},
        {"rgba", {PNG_COLOR_TYPE_RGB_ALPHA}, pattern, pattern, false},
        {"rgb16", {PNG_COLOR_TYPE_RGB, 16}, pattern, pattern, true},
        {"rgba16-interlaced", {PNG_COLOR_TYPE_RGB_ALPHA, 16, true}, pattern, pattern, false},
        {"palette-transparent", {PNG_COLOR_TYPE_PALETTE, 8, false, palette}, indices, paletteColours, false},
        {"rgba-interlaced", {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, pattern, pattern, false},
    };
    for (const Case& c : cases) {
        const std::string path = file(std::string(c.name) + ".png");
        ASSERT_TRUE(test::writePNG(path, w, h, c.layout, c.written)) << c.name;
        ImagePtr image = ImageDecoder::decodeFile(path);
        ASSERT_TRUE(image) << c.name;
        ASSERT_EQ(image->pixelWidth(), w);
        ASSERT_EQ(image->pixelHeight(), h);
        EXPECT_EQ(image->pixels(), premultipliedPicture(w, h, c.shown, c.opaque)) << c.name;
    }
}

// Reduced while read: the block averages of the full picture; an interlaced one takes every odd row for the
// even row above it too.
TEST_F(ReducedDecodeTest, PNGReducedWhileReadIsTheBoxAverageOfItsRows) {
    const int w = 301, h = 203;
    auto pattern = [&](int y, uint8_t* rgba) { patternRow(y, rgba, w); };
    for (bool interlaced : {false, true}) {
        const std::string path = file(interlaced ? "interlaced.png" : "plain.png");
        ASSERT_TRUE(test::writePNG(path, w, h, {PNG_COLOR_TYPE_RGB_ALPHA, 8, interlaced}, pattern));
        std::vector<uint8_t> full = premultipliedPicture(w, h, pattern, false);
        if (interlaced)
            for (int y = 0; y < h; y += 2) {
                const int odd = y + 1 < h ? y + 1 : y - 1;
                std::copy_n(full.data() + size_t(odd) * w * 4, size_t(w) * 4, full.data() + size_t(y) * w * 4);
            }
        // 100 x 60 asks for a factor of 3 (301 / 100, 203 / 60): 101 x 68.
        ImagePtr reduced = ImageDecoder::decodeFile(path, {100, 60});
        ASSERT_TRUE(reduced);
        int ow, oh;
        std::vector<uint8_t> want = boxAverage(full, w, h, 3, ow, oh);
        ASSERT_EQ(reduced->pixelWidth(), ow);
        ASSERT_EQ(reduced->pixelHeight(), oh);
        EXPECT_EQ(reduced->pixels(), want) << (interlaced ? "interlaced" : "plain");
    }
}

// A picture held in memory is reduced in bands on several cores: the same box averages as one pass, those of the
// last, partial block row and column too, with its scale and orientation flag kept.
TEST_F(ReducedDecodeTest, APictureInMemoryReducedInBandsIsTheBoxAverage) {
    struct Case { int w, h, k; };
    for (const Case c : {Case{301, 1025, 2}, Case{1003, 901, 3}, Case{97, 64, 5}}) {
        std::vector<uint8_t> px(size_t(c.w) * c.h * 4);
        for (int y = 0; y < c.h; ++y) patternRow(y, px.data() + size_t(y) * c.w * 4, c.w);
        ImagePtr image = Image::create(c.w, c.h, px, 2.0, ImageOrientation::Right);
        ImagePtr reduced = reduceImage(image, c.k);
        ASSERT_TRUE(reduced);
        int ow, oh;
        const std::vector<uint8_t> want = boxAverage(px, c.w, c.h, c.k, ow, oh);
        EXPECT_EQ(reduced->pixelWidth(), ow);
        EXPECT_EQ(reduced->pixelHeight(), oh);
        EXPECT_EQ(reduced->scale(), 2.0);
        EXPECT_EQ(reduced->orientation(), ImageOrientation::Right);
        EXPECT_TRUE(reduced->pixels() == want) << c.w << " x " << c.h << " by " << c.k;
    }
}

// The smallest M/8 scale that gives at least the pixels asked for, averaged down further below 1/8.
TEST_F(ReducedDecodeTest, JPEGDecodesAtTheSmallestScaleThatGivesTheRequest) {
    const int w = 2400, h = 1600;
    const std::string path = file("photo.jpg");
    ASSERT_TRUE(test::writeJPEG(path, w, h, 92, [&](int y, uint8_t* rgba) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = rgba + size_t(x) * 4;
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = uint8_t(128 + 100 * std::sin(x / 40.0) * std::cos(y / 30.0));
        }
    }));
    ImagePtr full = ImageDecoder::decodeFile(path);
    ASSERT_TRUE(full);
    struct Case { int askW, askH, w, h; };
    const Case cases[] = {
        {600, 400, 600, 400},    // 2/8
        {700, 400, 900, 600},    // 3/8
        {2000, 1000, 2100, 1400},  // 7/8
        {150, 150, 300, 200},    // 1/8
        {100, 50, 100, 67},      // 1/8, then blocks of 3
        {2401, 10, 2400, 1600},  // more than it holds: all of it
    };
    for (const Case& c : cases) {
        ImagePtr reduced = ImageDecoder::decodeFile(path, {c.askW, c.askH});
        ASSERT_TRUE(reduced) << c.askW;
        EXPECT_EQ(reduced->pixelWidth(), c.w) << c.askW << " x " << c.askH;
        EXPECT_EQ(reduced->pixelHeight(), c.h) << c.askW << " x " << c.askH;
        // The same picture as the full decode scaled on the CPU.
        EXPECT_LT(meanDifference(*reduced, *resizeImage(*full, c.w, c.h)), 2.0) << c.askW << " x " << c.askH;
    }
}

// A JPEG with an EXIF orientation that turns it (Right): the photo's size is upright, and so is every decode.
TEST_F(ReducedDecodeTest, APhotoIsDecodedUprightAtTheSizeAsked) {
    std::string jpeg;
    ASSERT_TRUE(paths::readFile(std::string(VISTELUNE_FIXTURES_DIR) + "/chelsea.jpg", jpeg));  // 451 x 300
    const unsigned char app1[] = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0x00, 0x2A, 0x00,
                                  0x00, 0x00, 0x08, 0x00, 0x01, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01,
                                  0x00, 6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    jpeg.insert(2, reinterpret_cast<const char*>(app1), sizeof app1);
    ImagePtr stored = ImageDecoder::decodeData(jpeg.data(), jpeg.size());
    ASSERT_TRUE(stored);
    ImagePtr uprightFull = resizeImage(*stored, 300, 451);  // applies the orientation
    ASSERT_TRUE(paths::writeFileAtomically(file("turned.jpg"), jpeg));

    for (PhotoPtr photo : {Photo::open(file("turned.jpg")), Photo::fromData({jpeg.begin(), jpeg.end()}, "turned"),
                           Photo::fromImage(stored, "frame")}) {
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->width(), 300);
        EXPECT_EQ(photo->height(), 451);
        ImagePtr whole = photo->decodeAtLeast(0, 0);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->orientation(), ImageOrientation::Up);
        EXPECT_LT(meanDifference(*whole, *uprightFull), 0.5) << photo->name();
        ImagePtr atLeast = photo->decodeAtLeast(100, 150);  // 3/8 of the JPEG: 113 x 170 upright
        ASSERT_TRUE(atLeast);
        EXPECT_GE(atLeast->pixelWidth(), 100);
        EXPECT_GE(atLeast->pixelHeight(), 150);
        EXPECT_LT(atLeast->pixelHeight(), 300) << photo->name();
        ImagePtr sized = photo->decodeToSize(120, 180);
        ASSERT_TRUE(sized);
        EXPECT_EQ(sized->pixelWidth(), 120);
        EXPECT_EQ(sized->pixelHeight(), 180);
        EXPECT_EQ(sized->orientation(), ImageOrientation::Up);
        EXPECT_LT(meanDifference(*sized, *resizeImage(*uprightFull, 120, 180)), 2.0) << photo->name();
        ImagePtr within = photo->decodeWithin(200);  // 300 x 451 fitted into 200 x 200
        ASSERT_TRUE(within);
        EXPECT_EQ(within->pixelWidth(), 133);
        EXPECT_EQ(within->pixelHeight(), 200);
        EXPECT_EQ(photo->decodeWithin(1000)->pixelHeight(), 451);  // a smaller photo stays as it is
    }
}

// 108 megapixels declared: the full picture is refused as ever, a reduced one (a texture of the GL limit) is
// decoded within the pixel cap.
TEST_F(ReducedDecodeTest, APhotoBeyondThePixelCapIsReducedToFit) {
    const int w = 12000, h = 9000;
    const std::string path = file("vast.png");
    ASSERT_TRUE(test::writePNG(path, w, h, {PNG_COLOR_TYPE_RGB}, [&](int y, uint8_t* rgba) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = rgba + size_t(x) * 4;
            p[0] = x < w / 2 ? 250 : 10;
            p[1] = y < h / 2 ? 200 : 20;
            p[2] = 90;
        }
    }));
    test::LogCapture log;
    EXPECT_FALSE(ImageDecoder::decodeFile(path));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("too large"), std::string::npos) << log.lines[0];

    PhotoPtr photo = Photo::open(path);
    ASSERT_TRUE(photo);
    ImagePtr texture = photo->decodeWithin(16384);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(imageSizeAllowed(texture->pixelWidth(), texture->pixelHeight()));
    EXPECT_EQ(texture->pixelWidth(), 6000);  // the next whole reduction that fits
    EXPECT_EQ(texture->pixelHeight(), 4500);
    const uint8_t* topLeft = texture->pixel(100, 100);
    const uint8_t* bottomRight = texture->pixel(5900, 4400);
    EXPECT_EQ(topLeft[0], 250);
    EXPECT_EQ(topLeft[1], 200);
    EXPECT_EQ(bottomRight[0], 10);
    EXPECT_EQ(bottomRight[1], 20);
}

// Declared sizes up to a gigapixel are read; beyond, the photo is refused before anything is decoded.
TEST_F(ReducedDecodeTest, DeclaredSizeIsLimitedToAGigapixel) {
    std::string jpeg;
    ASSERT_TRUE(paths::readFile(std::string(VISTELUNE_FIXTURES_DIR) + "/chelsea.jpg", jpeg));
    const size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    struct Case { int w, h; bool read; };
    for (Case c : {Case{40000, 25000, true}, Case{40000, 25001, false}, Case{65000, 65000, false}}) {
        std::string claimed = jpeg;
        claimed[sof + 5] = char(c.h >> 8), claimed[sof + 6] = char(c.h & 0xFF);
        claimed[sof + 7] = char(c.w >> 8), claimed[sof + 8] = char(c.w & 0xFF);
        test::LogCapture log;
        auto header = ImageDecoder::readHeader(claimed.data(), claimed.size(), "claimed");
        EXPECT_EQ(header.has_value(), c.read) << c.w << " x " << c.h;
        if (header) {
            EXPECT_EQ(header->width, c.w);
            EXPECT_EQ(header->height, c.h);
        } else {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("too large"), std::string::npos) << log.lines[0];
        }
    }
}

// A small file whose header claims 10000 x 10000 breaks off at once: only the rows it delivered took memory,
// not the 400 MB the claim would fill.
TEST_F(ReducedDecodeTest, AJPEGThatLiesAboutItsSizeCostsOnlyTheRowsItHolds) {
    std::string jpeg;
    ASSERT_TRUE(paths::readFile(std::string(VISTELUNE_FIXTURES_DIR) + "/chelsea.jpg", jpeg));
    const size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    jpeg[sof + 5] = 0x27, jpeg[sof + 6] = 0x10, jpeg[sof + 7] = 0x27, jpeg[sof + 8] = 0x10;  // 10000 x 10000
    const bool reset = test::resetPeakResident();
    const size_t before = test::peakResidentBytes();
    test::LogCapture log;
    EXPECT_FALSE(ImageDecoder::decodeData(jpeg.data(), jpeg.size(), "liar.jpg"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("corrupt JPEG"), std::string::npos) << log.lines[0];
    EXPECT_LT(test::peakResidentBytes() - before, 64u << 20) << (reset ? "" : "(peak not reset)");
}

// Keeps every row it is handed, in order.
struct CollectingSink : RowSink {
    std::vector<uint8_t> bytes;
    int width = -1, calls = 0;
    void takeRows(const uint8_t* rows, int w, int count) override {
        EXPECT_TRUE(width < 0 || width == w) << "one width a stream";
        width = w;
        ++calls;
        bytes.insert(bytes.end(), rows, rows + size_t(w) * 4 * size_t(count));
    }
};

// A streamed decode hands over, row by row, exactly the stored pixels the held decode gives: JPEG at a scale and
// reduced below it, PNG plain and interlaced, whole and averaged down; a photo from any source, in stored order.
// A broken stream says so.
TEST_F(ReducedDecodeTest, AStreamedDecodeHandsOverTheRowsTheHeldOneGives) {
    const int w = 301, h = 203;
    auto pattern = [&](int y, uint8_t* rgba) { patternRow(y, rgba, w); };
    ASSERT_TRUE(test::writePNG(file("plain.png"), w, h, {PNG_COLOR_TYPE_RGB_ALPHA, 8, false}, pattern));
    ASSERT_TRUE(test::writePNG(file("interlaced.png"), w, h, {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, pattern));
    const std::string jpeg = std::string(VISTELUNE_FIXTURES_DIR) + "/chelsea.jpg";  // 451 x 300
    struct Case { std::string path; DecodeRequest request; };
    const Case cases[] = {{jpeg, {}}, {jpeg, {150, 100}}, {jpeg, {20, 20}}, {file("plain.png"), {}},
                          {file("plain.png"), {100, 60}}, {file("interlaced.png"), {}},
                          {file("interlaced.png"), {100, 60}}};
    for (const Case& c : cases) {
        ImagePtr held = ImageDecoder::decodeFile(c.path, c.request);
        ASSERT_TRUE(held);
        CollectingSink sink;
        EXPECT_TRUE(ImageDecoder::streamFile(c.path, c.request, sink));
        EXPECT_EQ(sink.width, held->pixelWidth()) << c.path << " at " << c.request.minWidth;
        EXPECT_TRUE(sink.bytes == held->pixels()) << c.path << " at " << c.request.minWidth;
    }

    std::string bytes;
    ASSERT_TRUE(paths::readFile(jpeg, bytes));
    ImagePtr stored = ImageDecoder::decodeData(bytes.data(), bytes.size(), {150, 100}, "chelsea");
    ASSERT_TRUE(stored);
    for (PhotoPtr photo : {Photo::open(jpeg), Photo::fromData({bytes.begin(), bytes.end()}, "chelsea"),
                           Photo::fromImage(ImageDecoder::decodeFile(jpeg), "frame")}) {
        ASSERT_TRUE(photo);
        CollectingSink sink;
        EXPECT_TRUE(photo->streamAtLeast(150, 100, sink));
        // A picture in memory is averaged down (by 3 here) rather than decoded at a scale.
        ImagePtr want = photo->name() == "frame" ? reduceImage(ImageDecoder::decodeFile(jpeg), 3) : stored;
        EXPECT_TRUE(sink.bytes == want->pixels()) << photo->name();
    }

    const std::string broken = file("broken.jpg");
    ASSERT_TRUE(paths::writeFileAtomically(broken, bytes.substr(0, bytes.size() / 2)));
    test::LogCapture log;
    CollectingSink sink;
    EXPECT_FALSE(ImageDecoder::streamFile(broken, {}, sink));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DecodeBudgetTest, ADecodeWaitsUntilOthersGiveBackWhatItNeeds) {
    DecodeBudget budget(100);
    auto first = budget.reserve(60);
    EXPECT_EQ(budget.inUse(), 60u);
    std::atomic<bool> secondHeld{false};
    std::thread second([&] {
        auto r = budget.reserve(60);
        secondHeld = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(secondHeld) << "60 + 60 is over the budget of 100";
    { DecodeBudget::Reservation gone = std::move(first); }
    second.join();
    EXPECT_TRUE(secondHeld);
    EXPECT_EQ(budget.inUse(), 0u);

    // More than the whole budget: granted once nothing else is held.
    auto small = budget.reserve(10);
    std::atomic<bool> largeHeld{false};
    std::thread large([&] {
        auto r = budget.reserve(500);
        largeHeld = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(largeHeld);
    small = {};
    large.join();
    EXPECT_TRUE(largeHeld);
    EXPECT_EQ(budget.inUse(), 0u);
}

}  // namespace
}  // namespace vl
