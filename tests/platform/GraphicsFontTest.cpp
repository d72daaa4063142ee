/*
 * Checks that a font's metrics agree with what it draws. Text is measured in user-space units,
 * drawn into cairo bitmap contexts at several scales, and the box of inked pixels is compared with
 * the metrics times the scale. A font whose file cannot be opened must still measure and draw,
 * through a fallback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/Font.h"

using namespace vl;

namespace {

// This file must be installed: the measuring test stops at once if the font reports a fallback.
const char* kSpartan = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf";

// Starts inside out, so the first inked pixel sets all four edges. The maxima are inclusive, so a
// width is `maxX + 1 - minX`.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool any() const { return maxX >= 0; }
};

// Bounding box of the pixels with any alpha.
Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            if (image.pixel(x, y)[3] == 0) continue;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

}  // namespace

TEST(GraphicsFont, MeasuresUnhintedSoWidthsAreTheSameAtEveryScale) {
    Font font(kSpartan, 14);
    ASSERT_FALSE(font.isFallback());
    TextMetrics m = font.measure("Vignette Opacity");
    EXPECT_GT(m.width, 50);
    EXPECT_GT(m.ascent, m.capHeight);
    EXPECT_GT(m.capHeight, 5);
    EXPECT_LT(m.capHeight, 14);
    EXPECT_GT(m.descent, 0);
    // Twice the size is exactly twice as wide.
    EXPECT_NEAR(Font(kSpartan, 28).measure("Vignette Opacity").width, 2 * m.width, 1e-6);

    // In a 2x context the user-space advance is the 1x width, not rounded to device pixels.
    for (double scale : {1.0, 2.0, 3.0}) {
        BitmapContext context(400, 100);
        context.concatTransform(AffineTransform::scale(scale, scale));
        // The scale is set before the font is applied and measured, so cairo works out the advance
        // under that transform. Rounding to device pixels would give whole units at scale 1 but
        // halves at scale 2.
        font.apply(context.cairo());
        cairo_text_extents_t te;
        cairo_text_extents(context.cairo(), "Vignette Opacity", &te);
        EXPECT_DOUBLE_EQ(te.x_advance, m.width) << "scale " << scale;
    }
}

TEST(GraphicsFont, DrawsInColourBelowTheTopLeftPointAndScalesWithTheContext) {
    Font font(kSpartan, 20);
    TextMetrics m = font.measure("HHHH");
    Ink ink[2];
    for (int i = 0; i < 2; ++i) {
        // The canvas grows with the scale, 200 x 60 and then 400 x 120, so the text keeps its
        // relative place.
        double scale = i + 1;
        BitmapContext context(int(200 * scale), int(60 * scale));
        context.concatTransform(AffineTransform::scale(scale, scale));
        font.draw(context, "HHHH", Point{10, 10}, Color{0, 0, 1, 1});
        ImagePtr image = context.makeImage(scale);
        ink[i] = inkOf(*image);
        ASSERT_TRUE(ink[i].any());
        // The middle of the first H's stem is solid blue.
        const uint8_t* p = image->pixel(ink[i].minX + int(scale), int((10 + m.ascent - m.capHeight / 2) * scale));
        EXPECT_EQ(p[0], 0);
        EXPECT_GT(p[2], 200);
        // In premultiplied pixels pure blue has its blue equal to its alpha, even where
        // antialiasing lowers both.
        EXPECT_EQ(p[2], p[3]);
        // Capitals sit on the baseline, ascent below the top-left point, and rise cap height above it.
        EXPECT_NEAR(ink[i].maxY + 1, (10 + m.ascent) * scale, 1.0);
        EXPECT_NEAR(ink[i].minY, (10 + m.ascent - m.capHeight) * scale, 1.0);
        EXPECT_GE(ink[i].minX, int(10 * scale));
    }
    double width1 = ink[0].maxX + 1 - ink[0].minX, width2 = ink[1].maxX + 1 - ink[1].minX;
    // Antialiased edges can each spill into one more pixel column, so the doubling is only near.
    EXPECT_NEAR(width2, 2 * width1, 2.0);
}

TEST(GraphicsFont, MissingFileFallsBackToSansWithOneLogLine) {
    // The capture must exist before the font, which logs while it is being constructed.
    test::LogCapture log;
    Font font("/nonexistent/NoSuchFont.otf", 14);
    EXPECT_TRUE(font.isFallback());
    // An assertion, since the next line indexes the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/nonexistent/NoSuchFont.otf"), std::string::npos);
    EXPECT_GT(font.measure("Sans").width, 10);
    BitmapContext context(100, 40);
    font.draw(context, "Sans", Point{2, 2}, Color::black());
    EXPECT_TRUE(inkOf(*context.makeImage()).any());
}
