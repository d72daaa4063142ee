// Painting the brush mask through the GL view's touches, and the composite through the painted mask, on
// read-back pixels.

#include <cmath>

#include "MaskPanelTestFixture.h"

namespace vl::test {
namespace {

// A 620 x 464 photo in the 320 x 416 view: 2 pixels per point, drawn at (5, 92) to (315, 324).
constexpr int kW = 620, kH = 464;

struct Spot {
    double x = 0, y = 0;  // image pixels, top row first
    int left = 0, right = 0;  // the painted columns' extent on the spot's row
};

// Where the paint of the mask sits: the centroid of its red (the white paint's coverage).
Spot paintSpot(const Image& mask) {
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < mask.pixelHeight(); ++y)
        for (int x = 0; x < mask.pixelWidth(); ++x) {
            const double red = mask.pixel(x, y)[0];
            sum += red;
            sx += red * (x + 0.5);
            sy += red * (y + 0.5);
        }
    Spot s;
    if (sum == 0) return s;
    s.x = sx / sum;
    s.y = sy / sum;
    const int row = static_cast<int>(s.y);
    s.left = mask.pixelWidth();
    for (int x = 0; x < mask.pixelWidth(); ++x)
        if (mask.pixel(x, row)[0] > 0) {
            s.left = std::min(s.left, x);
            s.right = std::max(s.right, x + 1);
        }
    return s;
}

TEST_F(DrawerTest, ADabLandsCentredUnderTheFinger) {
    openPhoto(kW, kH);
    brush->showMaskClicked(nullptr);
    struct Case {
        const char* what;
        Point finger;     // GL view points
        double x, y;      // the image pixel under it in the fitted view
        bool pinchFirst;  // a pinch zooms first; the dab still maps through the fitted view it returns to
    };
    const Case cases[] = {
        {"middle", {160, 208}, 310, 232, false},
        {"upper left", {100, 150}, 190, 116, false},
        {"after a pinch", {100, 150}, 190, 116, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brush->deleteMaskClicked(nullptr);
        if (c.pinchFirst) {
            r->pinch(-1.0f);
            ASSERT_FLOAT_EQ(r->getZoomImage(), 2.0f);
        }
        touch(TouchPhase::Began, c.finger);
        touch(TouchPhase::Ended, c.finger);
        EXPECT_FLOAT_EQ(r->getZoomImage(), 1.0f);
        const Spot s = paintSpot(*paintedMask());
        EXPECT_NEAR(s.x, c.x, 1.0);
        EXPECT_NEAR(s.y, c.y, 1.0);
        // The dab is the brush size wide, in image pixels.
        EXPECT_NEAR(s.right - s.left, 150, 4);
    }
}

TEST_F(DrawerTest, WhitePaintShowsTheEffectBlackRemovesItInvertReverses) {
    openPhoto(kW, kH);
    brush->showMaskClicked(nullptr);
    // A horizontal stroke along view y 150 (image row 116) from view x 60 to 200 (image x 110 to 390).
    auto stroke = [&] {
        touch(TouchPhase::Began, {60, 150});
        for (double x = 70; x <= 200; x += 10) touch(TouchPhase::Moved, {x, 150});
        touch(TouchPhase::Ended, {200, 150});
    };
    struct Px {
        int x, y;
    };
    const Px onStroke{250, 116}, besideStroke{250, 136}, farAway{250, 400};

    auto checkComposite = [&](bool invert, const char* what) {
        SCOPED_TRACE(what);
        CompositeUniforms u;
        u.useBrush = 1;
        u.invertBrush = invert ? 1.0f : 0.0f;
        const ImagePtr mask = paintedMask();
        const ImagePtr shown = composite();
        EXPECT_TRUE(imagesNear(*compositeImage(u, *working(), *effect(), mask.get()), *shown, 2));
        return shown;
    };

    stroke();
    ImagePtr shown = checkComposite(false, "white");
    EXPECT_TRUE(near(kEffectColour, pixelAt(*shown, onStroke.x, onStroke.y)));
    EXPECT_TRUE(near(kEffectColour, pixelAt(*shown, besideStroke.x, besideStroke.y)));
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*shown, farAway.x, farAway.y)));
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*shown, 20, onStroke.y)));  // left of the first dab

    brush->modeMaskClicked(nullptr);
    shown = checkComposite(true, "inverted");
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*shown, onStroke.x, onStroke.y)));
    EXPECT_TRUE(near(kEffectColour, pixelAt(*shown, farAway.x, farAway.y)));
    brush->modeMaskClicked(nullptr);

    brush->blackClicked(nullptr);
    stroke();
    shown = checkComposite(false, "black over white");
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*shown, onStroke.x, onStroke.y)));
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*shown, besideStroke.x, besideStroke.y)));
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*shown, farAway.x, farAway.y)));

    // Closing the drawer keeps the painted mask in the composite; opening the shape drawer leaves it.
    brush->whiteClicked(nullptr);
    stroke();
    brush->showMaskClicked(nullptr);
    r->renderImage(false);
    EXPECT_TRUE(near(kEffectColour, pixelAt(*composite(), onStroke.x, onStroke.y)));
    EXPECT_TRUE(near(kPhotoColour, pixelAt(*composite(), farAway.x, farAway.y)));
    shape->showMaskClicked(nullptr);
    EXPECT_TRUE(near(kEffectColour, pixelAt(*composite(), farAway.x, farAway.y)));  // no shape masks: all effect
}

}  // namespace
}  // namespace vl::test
