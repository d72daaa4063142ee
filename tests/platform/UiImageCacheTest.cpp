// Bundle image lookup: interface images at two pixels per point whatever their file is called, shader data
// at its pixel size, and the cached and uncached answers.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/base/Bundle.h"
#include "platform/graphics/PNGEncoder.h"
#include "platform/ui/ImageCache.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// Points the bundle at a temporary folder with three small images. The bundle directory and the
// cache are shared by the whole process, so the cache is cleared before each test and again after
// it; otherwise an image of one test could answer the lookup of another.
class UiImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vl-image-cache-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "images");
        fs::create_directories(dir_ / "thumbnails");
        const auto image = Image::create(8, 6, std::vector<uint8_t>(8 * 6 * 4, 255));
        // One file has a plain name, one the @2x suffix, and one lies in a different folder, which
        // covers the ways a lookup finds its file.
        for (const char* file : {"images/plain.png", "images/sharp@2x.png", "thumbnails/thumb.png"})
            ASSERT_TRUE(PNGEncoder::writeFile(*image, (dir_ / file).string()));
        Bundle::overrideDirectory(dir_.string());
        ImageCache::clear();
    }
    void TearDown() override {
        ImageCache::clear();
        Bundle::overrideDirectory("");
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(UiImageCacheTest, InterfaceImagesAreAtScaleTwoDataImagesKeepTheirPixels) {
    struct Case {
        const char* what;
        ImagePtr image;
        double scale;
    };
    for (const Case& c : {Case{"ui plain", ImageCache::uiImage("plain.png"), 2},
                          Case{"ui without extension", ImageCache::uiImage("plain"), 2},
                          Case{"ui @2x", ImageCache::uiImage("sharp.png"), 2},
                          Case{"ui in a subfolder", ImageCache::uiImage("thumb.png"), 2},
                          Case{"ui uncached", ImageCache::loadUiImage("thumb.png"), 2},
                          Case{"named plain", ImageCache::named("plain.png"), 1},
                          Case{"named @2x", ImageCache::named("sharp.png"), 2}}) {
        // Stops at a missing image, since the checks below read through the pointer; the text
        // tells which row failed.
        ASSERT_NE(c.image, nullptr) << c.what;
        EXPECT_EQ(c.image->pixelWidth(), 8) << c.what;
        EXPECT_EQ(c.image->scale(), c.scale) << c.what;
        EXPECT_EQ(c.image->size(), (Size{8 / c.scale, 6 / c.scale})) << c.what;
    }
}

TEST_F(UiImageCacheTest, CachedLookupsAnswerOneImageTheUncachedOneDecodesAfresh) {
    const ImagePtr ui = ImageCache::uiImage("plain.png");
    // Compares pointers, not pixels: a cached lookup must return the very same object.
    EXPECT_EQ(ImageCache::uiImage("plain.png"), ui);
    // Asking for the data image first does not change what the interface gets, or the other way round.
    EXPECT_EQ(ImageCache::named("plain.png")->scale(), 1);
    // The same file was just asked for at scale 1, so the two kinds of lookup must keep separate
    // answers.
    EXPECT_EQ(ImageCache::uiImage("plain.png"), ui);
    EXPECT_NE(ImageCache::loadUiImage("plain.png"), ui);
}

TEST_F(UiImageCacheTest, AMissingImageIsNullWithOneLogLine) {
    // Has to exist before the first lookup, as the single line comes from there.
    test::LogCapture log;
    EXPECT_EQ(ImageCache::uiImage("gone.png"), nullptr);
    // The repeated miss is null again but adds no second line, and neither does the empty name
    // below.
    EXPECT_EQ(ImageCache::uiImage("gone.png"), nullptr);
    EXPECT_EQ(ImageCache::loadUiImage(""), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("gone.png"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace vl
