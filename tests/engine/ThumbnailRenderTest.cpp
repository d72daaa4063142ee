// Preset thumbnails drawn by the engine: the photo's centre square, FLIP's presets on the real renderer
// against the mirrored photo, and the neutral list naming exactly the presets whose effects are missing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/EffectRegistry.h"
#include "platform/base/Bundle.h"
#include "platform/graphics/ImageDecoder.h"
#include "support/GLTestContext.h"
#include "tools/resgen/Text.h"
#include "effects/PresetLists.h"
#include "tools/thumbs/EngineThumbnailRenderer.h"
#include "tools/thumbs/PresetThumbnails.h"

namespace vl::test {
namespace {

using resgen::Canvas;
using resgen::PresetThumbnail;
using thumbs::EngineThumbnailRenderer;
// Photo and canvases share this side length, so they can be compared pixel by pixel without
// scaling.
constexpr int N = resgen::thumbnailPixels;

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A misspelt file name throws, which fails the test at once instead of comparing the
// wrong preset.
const PresetThumbnail& preset(std::string_view file) {
    static const std::vector<PresetThumbnail> presets = thumbs::presetThumbnails();
    for (const auto& p : presets)
        if (p.file == file) return p;
    throw std::logic_error("no preset " + std::string(file));
}

// The canvas's pixel (x, y) as premultiplied RGBA.
Rgba canvasPixel(const Canvas& canvas, int x, int y) {
    // Cairo may still hold back drawing; the flush completes it before the memory is read
    // directly.
    cairo_surface_flush(canvas.surface());
    // Rows are stride bytes apart, which can be more than width * 4, so the row is found in bytes
    // before the cast.
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(canvas.surface()) +
                                                        y * cairo_image_surface_get_stride(canvas.surface()));
    const uint32_t p = row[x];
    // Cairo packs a pixel into one native-endian word with alpha on top, so shifts work on any
    // byte order: 0xFF102030 gives {16, 32, 48, 255}.
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

ImagePtr canvasImage(const Canvas& canvas) {
    return makeImage(canvas.width(), canvas.height(), [&](int x, int y) { return canvasPixel(canvas, x, y); });
}

// Mean difference per channel of two same-sized images, 0 to 255.
double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    // The bytes are promoted to int before the subtraction, so a negative difference does not
    // wrap. The loop runs over a's size, so b must not be smaller.
    for (size_t i = 0; i < a.pixels().size(); ++i) sum += std::abs(a.pixels()[i] - b.pixels()[i]);
    return sum / static_cast<double>(a.pixels().size());
}

ImagePtr mirrored(const Image& photo, bool vertically) {
    const int w = photo.pixelWidth(), h = photo.pixelHeight();
    return makeImage(w, h, [&](int x, int y) {
        // The last index is size - 1: in a picture 4 wide, column 0 reads column 3.
        const uint8_t* p = vertically ? photo.pixel(x, h - 1 - y) : photo.pixel(w - 1 - x, y);
        return Rgba{p[0], p[1], p[2], p[3]};
    });
}

class ThumbnailRenderTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The process id and the test's name keep tests running side by side out of each other's
        // folder. Whatever an earlier run left under the same name is removed first.
        home_ = std::filesystem::temp_directory_path() /
                ("vistelune-h13-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        resgen::Text::loadFont(Bundle::pathForResource("NeutraText-Demi", "otf"));
        const ImagePtr coffee = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
        ASSERT_NE(coffee, nullptr);
        // This one square is both what the renderer draws from and what the tests compare its
        // output with.
        photo = EngineThumbnailRenderer::squarePhoto(*coffee, N);
        ASSERT_NE(photo, nullptr);
        renderer = EngineThumbnailRenderer::create(photo, home_.string());
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer goes first, while its folder still exists and before the base class tears
        // down. This also runs after SetUp has stopped at an ASSERT, when resetting an empty
        // pointer does nothing.
        renderer.reset();
        std::filesystem::remove_all(home_);
        GLTest::TearDown();
    }

    std::filesystem::path home_;
    ImagePtr photo;
    std::unique_ptr<EngineThumbnailRenderer> renderer;
};

TEST(PresetThumbnailListTest, EveryPresetWithTheEffectAMenuShowsItWith) {
    const std::vector<PresetThumbnail> presets = thumbs::presetThumbnails();
    // A fixed total: adding or removing a preset means changing it here too.
    EXPECT_EQ(presets.size(), 359u);
    EXPECT_EQ(preset("sepia0.jpg").effect, "SEPIA") << "TEST shows the list too, but no menu offers it";
    EXPECT_EQ(preset("gradient5.jpg").effect, "GRADIENT");
    EXPECT_EQ(preset("b2b2.jpg").effect, "");
    // The row cannot be read off the number in the file name: b2b2 is row 2, while de5 is row 0.
    EXPECT_EQ(preset("b2b2.jpg").row, 2);
    EXPECT_EQ(preset("de5.jpg").row, 0);
}

TEST(ThumbnailPhotoTest, TheSquareIsThePhotosCentreAtThumbnailSize) {
    // Red and blue margins around a green centre square, once wide and once tall.
    for (const auto& size : {std::pair{300, 200}, std::pair{200, 300}}) {
        const int w = size.first, h = size.second;  // clang 14 cannot capture structured bindings
        const ImagePtr photo = makeImage(w, h, [&](int x, int y) {
            // For 300 x 200 the margin is 50, so along x red covers 0 to 49, green 50 to 249 and
            // blue 250 to 299. A square cut off centre would bring red or blue in at an edge.
            const int along = w > h ? x : y, margin = (std::max(w, h) - std::min(w, h)) / 2;
            if (along < margin) return Rgba{255, 0, 0, 255};
            if (along >= std::max(w, h) - margin) return Rgba{0, 0, 255, 255};
            return Rgba{0, 255, 0, 255};
        });
        const ImagePtr square = EngineThumbnailRenderer::squarePhoto(*photo, 40);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->scale(), 1.0) << "the engine takes the picture's points as its pixels";
        EXPECT_TRUE(imagesNear(*solidImage(40, 40, {0, 255, 0, 255}), *square, 1)) << w << " x " << h;
    }
}

TEST_F(ThumbnailRenderTest, FlipThumbnailsShowThePhotoMirrored) {
    Canvas neutral(N, N);
    // The neutral tile of the same preset, kept to show at the end that the engine's picture is a
    // different one.
    resgen::NeutralThumbnailRenderer().render(preset("flip1.jpg"), neutral);

    // The order matters: flip1 is drawn again after flip2 on the same renderer, so anything flip2
    // left behind would show in the third canvas, which must match the first exactly.
    Canvas first(N, N), second(N, N), again(N, N);
    ASSERT_TRUE(renderer->render(preset("flip1.jpg"), first));
    ASSERT_TRUE(renderer->render(preset("flip2.jpg"), second));
    ASSERT_TRUE(renderer->render(preset("flip1.jpg"), again));

    const ImagePtr row0 = canvasImage(first);
    EXPECT_TRUE(imagesNear(*mirrored(*photo, false), *row0, 1)) << "row 0 mirrors left-right";
    EXPECT_TRUE(imagesNear(*mirrored(*photo, true), *canvasImage(second), 1)) << "row 1 mirrors top-bottom";
    EXPECT_TRUE(imagesNear(*row0, *canvasImage(again), 0)) << "a preset renders the same after another";
    EXPECT_GT(meanDifference(*row0, *canvasImage(neutral)), 20.0) << "the render replaced the neutral tile";
}

TEST_F(ThumbnailRenderTest, PresetsOfNoEffectShowThePhotoAsItStands) {
    Canvas canvas(N, N);
    // Having no effect still counts as a successful render, which is why such presets are left out
    // of the neutral list below.
    ASSERT_TRUE(renderer->render(preset("b2b1.jpg"), canvas));
    EXPECT_TRUE(imagesNear(*photo, *canvasImage(canvas), 1));
}

TEST_F(ThumbnailRenderTest, TheNeutralListHoldsExactlyThePresetsWhoseEffectsAreMissing) {
    const std::string folder = (home_ / "thumbnails").string(), list = (home_ / "neutral.txt").string();
    const std::vector<PresetThumbnail> presets = thumbs::presetThumbnails();
    const int neutral = resgen::writeThumbnails(*renderer, presets, folder, list);

    std::ostringstream expected;
    int missing = 0;
    for (const auto& p : presets) {
        // What remains names an effect that the registry lacks. Because the registry is asked
        // here, the expectation follows by itself when an effect is added.
        if (PresetLists::sendsFileName(p.list) || p.effect.empty() || EffectRegistry::find(p.effect)) continue;
        expected << p.file << ' ' << p.list << ' ' << p.effect << '\n';
        ++missing;
    }
    std::ifstream in(list);
    std::stringstream written;
    written << in.rdbuf();
    // Compared as whole text, so the order of the presets and the spacing of each line count too.
    // With no effect missing, both sides are empty.
    EXPECT_EQ(written.str(), expected.str());
    EXPECT_EQ(neutral, missing);

    // The file on disk is the render (JPEG takes a little off every pixel).
    const ImagePtr file = ImageDecoder::decodeFile(folder + "/flip1.jpg");
    ASSERT_NE(file, nullptr);
    EXPECT_LT(meanDifference(*mirrored(*photo, false), *file), 3.0);
    // Shows that the photo is far enough from its own mirror image for the limit of 3 above to
    // tell them apart.
    EXPECT_GT(meanDifference(*photo, *file), 10.0);
}

}  // namespace
}  // namespace vl::test
