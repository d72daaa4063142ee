#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "LogCapture.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/CairoImage.h"
#include "platform/graphics/PixelFormat.h"

using namespace vl;

namespace {

using RGBA = std::array<int, 4>;

RGBA at(const Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void expectNear(const RGBA& got, const RGBA& want, int tolerance, const char* where) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << where << " channel " << c;
}

// 2 x 2 quadrants: red, green / blue, white (opaque).
ImagePtr quadrants() {
    return Image::create(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

}  // namespace

TEST(GraphicsPixelFormat, TranslucentPixelConvertsExactlyBothWays) {
    const uint8_t rgba[8] = {0x40, 0x20, 0x10, 0x80, 0x01, 0x02, 0x03, 0x04};
    uint32_t argb[2];
    pixels::rgbaToARGB32(rgba, argb, 2);
    EXPECT_EQ(argb[0], 0x80402010u);
    EXPECT_EQ(argb[1], 0x04010203u);
    uint8_t back[8];
    pixels::argb32ToRGBA(argb, back, 2);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(rgba, rgba + 8));

    // Through a real cairo surface: cairo reads it as the same premultiplied colour.
    ImagePtr image = Image::create(1, 1, {0x40, 0x20, 0x10, 0x80});
    cairo_surface_t* surface = createCairoSurface(*image);
    ASSERT_TRUE(surface);
    BitmapContext context(1, 1);
    cairo_set_source_surface(context.cairo(), surface, 0, 0);
    cairo_paint(context.cairo());
    cairo_surface_destroy(surface);
    EXPECT_EQ(context.makeImage()->pixels(), image->pixels());
}

TEST(GraphicsPixelFormat, PremultiplyAndUnpremultiplyRoundTripEveryPremultipliedValue) {
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c <= a; ++c) {
            uint8_t px[4] = {uint8_t(c), uint8_t(a - c), uint8_t(c / 2), uint8_t(a)};
            uint8_t copy[4] = {px[0], px[1], px[2], px[3]};
            pixels::unpremultiply(px, 1);
            pixels::premultiply(px, 1);
            ASSERT_EQ(std::vector<uint8_t>(px, px + 4), std::vector<uint8_t>(copy, copy + 4)) << a << " " << c;
        }
    }
}

// One pixel short of opaque anywhere, in a full step of eight or in the tail after the last, is found.
TEST(GraphicsPixelFormat, OpaqueOnlyWhenEveryAlphaIs255) {
    std::vector<uint8_t> px(13 * 4, 255);
    EXPECT_TRUE(pixels::opaque(px.data(), 13));
    EXPECT_TRUE(pixels::opaque(px.data(), 0));
    for (size_t at : {0u, 7u, 8u, 12u}) {
        std::vector<uint8_t> one = px;
        one[at * 4 + 3] = 254;
        EXPECT_FALSE(pixels::opaque(one.data(), 13)) << at;
        EXPECT_TRUE(pixels::opaque(one.data(), at)) << "counts only the pixels it is given";
    }
}

TEST(GraphicsBitmapContext, StartsTransparentAndFillsClipsAndClears) {
    BitmapContext context(8, 6);
    EXPECT_EQ(context.width(), 8);
    EXPECT_EQ(context.height(), 6);
    ImagePtr empty = context.makeImage(2.0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->scale(), 2.0);
    EXPECT_EQ(empty->size(), (Size{4, 3}));
    for (uint8_t b : empty->pixels()) ASSERT_EQ(b, 0);

    context.fillRect(Rect(0, 0, 8, 6), Color{1, 0, 0, 0.5f});  // straight colour in, premultiplied out
    context.save();
    context.clipToRect(Rect(4, 0, 4, 6));
    context.fillRect(Rect(0, 0, 8, 3), Color{0, 0, 1, 1});
    context.restore();
    ImagePtr image = context.makeImage();
    expectNear(at(*image, 1, 1), {128, 0, 0, 128}, 1, "translucent red");
    expectNear(at(*image, 5, 1), {0, 0, 255, 255}, 0, "clipped blue");
    expectNear(at(*image, 1, 4), {128, 0, 0, 128}, 1, "left of clip");
    expectNear(at(*image, 5, 4), {128, 0, 0, 128}, 1, "below blue");

    context.clipToRect(Rect(0, 0, 1, 1));
    context.clear();  // ignores the clip
    ImagePtr cleared = context.makeImage();
    for (uint8_t b : cleared->pixels()) ASSERT_EQ(b, 0);
}

TEST(GraphicsBitmapContext, DrawImageScalesUnderTheTransformAppliesOrientationAndAlpha) {
    BitmapContext context(20, 20);
    context.save();
    // Scale 2, then shift 2 points: the image lands at pixels (4, 4) to (16, 16).
    context.concatTransform(AffineTransform::scale(2, 2));
    context.concatTransform(AffineTransform::translation(2, 2));
    context.drawImage(*quadrants(), Rect(0, 0, 6, 6));
    context.restore();
    ImagePtr image = context.makeImage();
    expectNear(at(*image, 3, 3), {0, 0, 0, 0}, 0, "outside");
    expectNear(at(*image, 5, 5), {255, 0, 0, 255}, 2, "top left red");
    expectNear(at(*image, 14, 5), {0, 255, 0, 255}, 2, "top right green");
    expectNear(at(*image, 5, 14), {0, 0, 255, 255}, 2, "bottom left blue");
    expectNear(at(*image, 14, 14), {255, 255, 255, 255}, 2, "bottom right white");
    expectNear(at(*image, 16, 10), {0, 0, 0, 0}, 0, "right of image");

    // Right (6): shown turned clockwise, so blue is now top left and red top right.
    context.clear();
    context.drawImage(*quadrants()->withOrientation(ImageOrientation::Right), Rect(0, 0, 20, 20), 0.5);
    image = context.makeImage();
    expectNear(at(*image, 2, 2), {0, 0, 128, 128}, 2, "blue at half alpha");
    expectNear(at(*image, 17, 2), {128, 0, 0, 128}, 2, "red at half alpha");
    expectNear(at(*image, 17, 17), {0, 128, 0, 128}, 2, "green at half alpha");
}

TEST(GraphicsBitmapContext, TileImageRepeatsFromTheRectCornerAtPointSizeTimesScale) {
    // A 4 x 4 pixel tile at scale 2 is 2 x 2 points: red with its top-left pixel blue.
    std::vector<uint8_t> px;
    for (int i = 0; i < 16; ++i) px.insert(px.end(), {255, 0, 0, 255});
    px[0] = 0, px[2] = 255;
    ImagePtr tile = Image::create(4, 4, std::move(px), 2.0);
    BitmapContext context(16, 16);
    context.tileImage(*tile, Rect(3, 1, 12, 9), 1.0);  // tiles of 2 x 2 pixels starting at (3, 1)
    ImagePtr image = context.makeImage();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool inside = x >= 3 && x < 15 && y >= 1 && y < 10;
            // Each tile pixel covers half a device pixel; the blue corner pixel weighs a quarter of it.
            RGBA want = !inside ? RGBA{0, 0, 0, 0}
                        : ((x - 3) % 2 == 0 && (y - 1) % 2 == 0) ? RGBA{191, 0, 64, 255}
                                                                   : RGBA{255, 0, 0, 255};
            expectNear(at(*image, x, y), want, 3, "tile");
        }
    }
    // Scale 2 doubles the tiles: 4 x 4 pixels of which the top-left 2 x 2 are blue.
    context.clear();
    context.tileImage(*tile, Rect(0, 0, 16, 16), 2.0);
    image = context.makeImage();
    expectNear(at(*image, 4, 4), {0, 0, 255, 255}, 2, "blue corner of the second tile");
    expectNear(at(*image, 6, 4), {255, 0, 0, 255}, 2, "red part of the second tile");
}

TEST(GraphicsBitmapContext, StretchableImageKeepsCapsAndStretchesTheColumnAfterThem) {
    // 5 x 3 pixels at scale 1: column 0..1 left cap (red), column 2 stretches (green), columns 3..4 right (blue);
    // row 0 top cap is darker (alpha half) so the top row stays one pixel high.
    std::vector<uint8_t> px;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            RGBA c = x < 2 ? RGBA{255, 0, 0, 255} : x == 2 ? RGBA{0, 255, 0, 255} : RGBA{0, 0, 255, 255};
            if (y == 0) c = {c[0] / 2, c[1] / 2, c[2] / 2, 128};
            px.insert(px.end(), {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), uint8_t(c[3])});
        }
    }
    ImagePtr image = Image::create(5, 3, std::move(px));
    BitmapContext context(30, 12);
    context.drawStretchableImage(*image, Rect(0, 0, 30, 12), 2, 1);
    ImagePtr out = context.makeImage();
    for (int x = 0; x < 30; ++x) {
        RGBA want = x < 2 ? RGBA{255, 0, 0, 255} : x < 28 ? RGBA{0, 255, 0, 255} : RGBA{0, 0, 255, 255};
        expectNear(at(*out, x, 6), want, 2, "middle row");
        expectNear(at(*out, x, 0), {want[0] / 2, want[1] / 2, want[2] / 2, 128}, 2, "top cap row");
    }
    // Row 1 stretches, row 2 is the bottom cap: both opaque below the top row.
    expectNear(at(*out, 15, 1), {0, 255, 0, 255}, 2, "first stretched row");
    expectNear(at(*out, 15, 11), {0, 255, 0, 255}, 2, "bottom cap row");

    // Caps 0: the whole image stretches (20 times), so the thin left cap becomes wide.
    BitmapContext wide(100, 12);
    wide.drawStretchableImage(*image, Rect(0, 0, 100, 12), 0, 0, 0.5);
    out = wide.makeImage();
    expectNear(at(*out, 20, 6), {128, 0, 0, 128}, 2, "stretched red at half alpha");
    expectNear(at(*out, 50, 6), {0, 128, 0, 128}, 4, "stretched green at half alpha");
    expectNear(at(*out, 80, 6), {0, 0, 128, 128}, 2, "stretched blue at half alpha");
}

TEST(GraphicsBitmapContext, ImpossibleSizeLogsAndMakesNoImageWithoutCrashing) {
    test::LogCapture log;
    BitmapContext context(100000, 10);
    EXPECT_EQ(log.lines.size(), 1u);
    context.fillRect(Rect(0, 0, 10, 10), Color::white());
    context.drawImage(*quadrants(), Rect(0, 0, 10, 10));
    EXPECT_FALSE(context.makeImage());
}
