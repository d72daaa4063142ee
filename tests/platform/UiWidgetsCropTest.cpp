#include <gtest/gtest.h>

#include "UiTouch.h"
#include "platform/ui/CropView.h"

namespace vl {
namespace {

// 400 x 300 pixels, each telling where it is: red = x mod 256, green = y mod 256, blue = x / 256 + 2 (y / 256).
ImagePtr positionImage(int w = 400, int h = 300, ImageOrientation o = ImageOrientation::Up) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x & 255), p[1] = uint8_t(y & 255), p[2] = uint8_t(x / 256 + 2 * (y / 256)), p[3] = 255;
        }
    return Image::create(w, h, std::move(px), 1, o);
}

// Every pixel of the crop is the source's pixel at the rectangle's offset.
void expectPartOf(const ImagePtr& crop, const ImagePtr& source, int x0, int y0, int w, int h) {
    ASSERT_NE(crop, nullptr);
    ASSERT_EQ(crop->pixelWidth(), w);
    ASSERT_EQ(crop->pixelHeight(), h);
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bad += !std::equal(crop->pixel(x, y), crop->pixel(x, y) + 4, source->pixel(x0 + x, y0 + y));
    EXPECT_EQ(bad, 0);
}

// The GL view's crop: 320 x 416 points; the 400 x 300 image shows 300 x 225 points large (4/3 pixels a point).
class UiCropTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshClock();
        image = positionImage();
        crop = CropView::create(image, {320, 416});
        window.addSubview(crop);
    }
    void drag(Point from, Point by) {
        fingers.down(from);
        fingers.move({from.x + by.x / 2, from.y + by.y / 2});
        fingers.move({from.x + by.x, from.y + by.y});
        fingers.up({from.x + by.x, from.y + by.y});
    }
    Window window;
    test::Fingers fingers{window};
    ImagePtr image;
    std::shared_ptr<CropView> crop;
};

TEST_F(UiCropTest, StartsAsTheWholeImageAtFullResolution) {
    EXPECT_EQ(crop->imageRect(), (Rect{10, 95.5, 300, 225}));
    EXPECT_EQ(crop->cropRect(), crop->imageRect());
    expectPartOf(crop->croppedImage(), image, 0, 0, 400, 300);
}

TEST_F(UiCropTest, DraggingACornerOrAnEdgeResizesAndTheCropIsThePixelsUnderIt) {
    Rect c = crop->cropRect();
    drag(c.origin, {30, 15});  // top-left corner: 40 and 20 pixels in
    EXPECT_EQ(crop->cropRectInImage(), (Rect{40, 20, 360, 280}));
    expectPartOf(crop->croppedImage(), image, 40, 20, 360, 280);

    c = crop->cropRect();
    drag({c.maxX() - 2, c.midY()}, {-150, 0});  // the right edge: 200 pixels less
    EXPECT_EQ(crop->cropRectInImage(), (Rect{40, 20, 160, 280}));
    expectPartOf(crop->croppedImage(), image, 40, 20, 160, 280);
}

TEST_F(UiCropTest, TheRectangleStaysInsideTheImageAndAboveItsSmallestSize) {
    Rect c = crop->cropRect();
    drag({c.maxX() - 2, c.maxY() - 2}, {-150, -120});  // bottom-right corner to 200 x 140 pixels
    ASSERT_EQ(crop->cropRectInImage(), (Rect{0, 0, 200, 140}));

    struct Case {
        Point by;
        Rect expected;  // pixels
    };
    const Case moves[] = {
        {{1000, 1000}, {200, 160, 200, 140}},   // pushed to the bottom right, size kept
        {{-1000, 30}, {0, 160, 200, 140}},      // to the left edge, still at the bottom
        {{15, -1000}, {20, 0, 200, 140}},
    };
    for (const Case& m : moves) {
        drag(crop->cropRect().center(), m.by);
        EXPECT_EQ(crop->cropRectInImage(), m.expected);
    }
    // An edge dragged past the opposite one stops at the smallest size (30 points = 40 pixels); one dragged
    // beyond the image stops at its border.
    c = crop->cropRect();
    drag({c.minX() + 1, c.midY()}, {500, 0});
    EXPECT_EQ(crop->cropRectInImage(), (Rect{180, 0, 40, 140}));
    c = crop->cropRect();
    drag({c.midX(), c.maxY() - 1}, {0, 900});
    EXPECT_EQ(crop->cropRectInImage(), (Rect{180, 0, 40, 300}));
    expectPartOf(crop->croppedImage(), image, 180, 0, 40, 300);
    // From code, too.
    crop->setCropRectInImage({-50, 280, 1000, 10});
    EXPECT_EQ(crop->cropRectInImage(), (Rect{0, 260, 400, 40}));
}

TEST(UiCropViewTest, TheFrameEnclosesExactlyWhatTheCropKeeps) {
    // One flat colour, so any frame line or shade over the kept part shows; 4/3 pixels a point, drawn at 2x.
    const uint8_t grey[4] = {90, 140, 190, 255};
    std::vector<uint8_t> px(400 * 300 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = grey[i % 4];
    Window window;
    auto crop = CropView::create(Image::create(400, 300, std::move(px)), {320, 416});
    window.addSubview(crop);
    crop->setCropRectInImage({100, 60, 200, 150});
    const Rect c = crop->cropRect();
    ASSERT_EQ(c, (Rect{85, 140.5, 150, 112.5}));
    ImagePtr shot = window.snapshot();
    ASSERT_NE(shot, nullptr);
    auto shows = [&](double x, double y) {  // window points, at the centre of the screen pixel there
        const uint8_t* p = shot->pixel(int(x * 2), int(y * 2));
        return std::abs(p[0] - grey[0]) <= 2 && std::abs(p[1] - grey[1]) <= 2 && std::abs(p[2] - grey[2]) <= 2;
    };
    // Every screen pixel along the rectangle's inner edge shows the picture (but where the faint thirds guides
    // cross it): no line or mark covers it...
    auto onGuide = [](double v, double from, double length) {
        return std::abs(v - (from + length / 3)) < 1 || std::abs(v - (from + length * 2 / 3)) < 1;
    };
    int covered = 0;
    for (double x = c.minX() + 0.25; x < c.maxX(); x += 0.5)
        if (!onGuide(x, c.minX(), c.width())) covered += !shows(x, c.minY() + 0.25) + !shows(x, c.maxY() - 0.25);
    for (double y = c.minY() + 0.25; y < c.maxY(); y += 0.5)
        if (!onGuide(y, c.minY(), c.height())) covered += !shows(c.minX() + 0.25, y) + !shows(c.maxX() - 0.25, y);
    EXPECT_EQ(covered, 0);
    // ...and right outside it the frame or the shade begins.
    EXPECT_FALSE(shows(c.minX() - 0.25, c.midY()));
    EXPECT_FALSE(shows(c.maxX() + 0.25, c.midY()));
    EXPECT_FALSE(shows(c.midX(), c.minY() - 0.25));
    EXPECT_FALSE(shows(c.midX(), c.maxY() + 0.25));
    EXPECT_EQ(crop->croppedImage()->pixelWidth(), 200);
    EXPECT_EQ(crop->croppedImage()->pixelHeight(), 150);
}

TEST(UiCropViewTest, ATurnedImageIsCroppedUpright) {
    // Stored 4 x 3, to be shown turned right: upright it is 3 x 4, its top row the stored left column.
    ImagePtr stored = positionImage(4, 3, ImageOrientation::Right);
    auto crop = CropView::create(stored, {320, 416});
    ImagePtr out = crop->croppedImage();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->pixelWidth(), 3);
    EXPECT_EQ(out->pixelHeight(), 4);
    EXPECT_EQ(out->orientation(), ImageOrientation::Up);
    // Turned right: upright (x, y) shows stored (y, h - 1 - x).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(out->pixel(x, y)[0], y);
            EXPECT_EQ(out->pixel(x, y)[1], 2 - x);
        }
}

}  // namespace
}  // namespace vl
