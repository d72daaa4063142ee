#include <gtest/gtest.h>
#include <stb/stb_image_resize.h>

#include <cmath>

#include "LogCapture.h"
#include "platform/graphics/ImageResize.h"

using namespace vl;

TEST(GraphicsResize, HorizontalGradientDownAndUpKeepsItsValues) {
    // 256 x 4, value = x in every colour channel, opaque.
    std::vector<uint8_t> px(256 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 256; ++x)
            for (int c = 0; c < 3; ++c) px[(y * 256 + x) * 4 + c] = uint8_t(x);
    ImagePtr gradient = Image::create(256, 4, px, 2.0);

    ImagePtr small = resizeImage(*gradient, 64, 2);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->pixelWidth(), 64);
    EXPECT_EQ(small->pixelHeight(), 2);
    EXPECT_EQ(small->scale(), 2.0);
    // Away from the clamped edges each output pixel is the mean of the four it covers: 4i + 1.5.
    for (int i = 2; i < 62; ++i) {
        EXPECT_NEAR(small->pixel(i, 1)[0], 4 * i + 1.5, 1.0) << i;
        EXPECT_EQ(small->pixel(i, 1)[3], 255);
    }
    ImagePtr big = resizeImage(*gradient, 512, 8);
    ASSERT_TRUE(big);
    for (int x = 8; x < 504; x += 7) EXPECT_NEAR(big->pixel(x, 4)[1], (x + 0.5) / 2 - 0.5, 1.0) << x;
}

TEST(GraphicsResize, WorksInPremultipliedSpaceAndAppliesOrientation) {
    // Columns alternate opaque white and fully transparent: halving gives white at half alpha, premultiplied.
    std::vector<uint8_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 4; ++c) px.push_back(x % 2 ? 0 : 255);
    ImagePtr half = resizeImage(*Image::create(8, 8, px), 4, 4);
    ASSERT_TRUE(half);
    const uint8_t* p = half->pixel(2, 2);
    EXPECT_NEAR(p[3], 128, 2);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(p[c], p[3]);

    // A Right-oriented 4 x 2 image is 2 x 4 upright; resizing keeps that and comes back Up.
    std::vector<uint8_t> stored(4 * 2 * 4, 255);
    ImagePtr turned = resizeImage(*Image::create(4, 2, stored, 1.0, ImageOrientation::Right), 20, 40);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->orientation(), ImageOrientation::Up);
    EXPECT_EQ(turned->size(), (Size{20, 40}));
}

TEST(GraphicsResize, RefusesEmptyAndHugeSizesWithALogLine) {
    ImagePtr image = Image::create(2, 2, std::vector<uint8_t>(16, 255));
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{20000, 20000}}) {
        test::LogCapture log;
        EXPECT_FALSE(resizeImage(*image, w, h)) << w << " x " << h;
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// Working-size pictures are resized in bands on several threads: every row, those at the bands' seams too, is
// the one a single pass over the whole picture gives.
TEST(GraphicsResize, BandsGiveTheSameRowsAsOnePass) {
    struct Case { int iw, ih, ow, oh; };
    for (Case c : {Case{1500, 1125, 1024, 768}, Case{600, 400, 1024, 683}, Case{3000, 300, 1000, 1024}}) {
        std::vector<uint8_t> px(size_t(c.iw) * c.ih * 4, 255);
        uint32_t seed = 7;
        for (size_t i = 0; i < px.size(); i += 4)
            for (int k = 0; k < 3; ++k) px[i + k] = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
        ImagePtr banded = resizeImage(*Image::create(c.iw, c.ih, px), c.ow, c.oh);
        ASSERT_TRUE(banded);
        std::vector<uint8_t> whole(size_t(c.ow) * c.oh * 4);
        ASSERT_TRUE(stbir_resize_uint8_generic(px.data(), c.iw, c.ih, 0, whole.data(), c.ow, c.oh, 0, 4, 3,
                                               STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                               STBIR_COLORSPACE_LINEAR, nullptr));
        EXPECT_EQ(banded->pixels(), whole) << c.iw << " x " << c.ih << " to " << c.ow << " x " << c.oh;
    }
}
