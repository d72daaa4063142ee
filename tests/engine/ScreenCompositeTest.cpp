// The screen pass mixes the working image and the effect's result itself, at the screen's own resolution: it shows
// the picture that apply bakes, and draws the masks' outlines at the screen's size.

#include <cmath>

#include "RendererTestFixture.h"
#include "platform/graphics/ImageDecoder.h"
#include "support/CompositeModel.h"

namespace vl::test {
namespace {

// Where the screen pass puts a W x H picture in the 320 x 416 point view: points, y downwards.
Rect placement(const ES2Renderer& r, int W, int H) {
    const double z = r.getZoomInView() / r.getZoomImage();
    const double w = W / z, h = H / z;
    return Rect((320 - w) / 2 + r.getXImage(), (416 - h) / 2 + r.getYImage(), w, h);
}

// The texture coordinate (y upwards) that screen pixel (px, py) of the 2x screen samples, or false when it is not
// wholly on the picture.
bool pictureCoordinate(const Rect& picture, int px, int py, double& s, double& t) {
    const double x = (px + 0.5) / 2, y = (py + 0.5) / 2;
    if (x < picture.minX() + 0.5 || x > picture.maxX() - 0.5 || y < picture.minY() + 0.5 ||
        y > picture.maxY() - 0.5)
        return false;
    s = (x - picture.minX()) / picture.width();
    t = 1 - (y - picture.minY()) / picture.height();
    return true;
}

// The painted mask's red channel at the texel under (s, t); 0 without a mask.
float brushRedAt(const Image* mask, double s, double t) {
    if (!mask) return 0;
    const int x = std::clamp(static_cast<int>(s * mask->pixelWidth()), 0, mask->pixelWidth() - 1);
    const int y = std::clamp(static_cast<int>((1 - t) * mask->pixelHeight()), 0, mask->pixelHeight() - 1);
    return mask->pixel(x, y)[0] / 255.0f;
}

// The picture filtered at (s, t) as GL's linear filtering with clamped edges does it.
ColourF bilinear(const Image& image, double s, double t) {
    const double x = std::clamp(s * image.pixelWidth() - 0.5, 0.0, image.pixelWidth() - 1.0);
    const double y = std::clamp((1 - t) * image.pixelHeight() - 0.5, 0.0, image.pixelHeight() - 1.0);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, image.pixelWidth() - 1), y1 = std::min(y0 + 1, image.pixelHeight() - 1);
    const double fx = x - x0, fy = y - y0;
    ColourF out;
    for (int c = 0; c < 4; ++c) {
        const double top = image.pixel(x0, y0)[c] * (1 - fx) + image.pixel(x1, y0)[c] * fx;
        const double bottom = image.pixel(x0, y1)[c] * (1 - fx) + image.pixel(x1, y1)[c] * fx;
        out[c] = static_cast<float>((top * (1 - fy) + bottom * fy) / 255);
    }
    return out;
}

// Whether no mask edge comes within a texel and a half of (s, t): there the amount of effect is steady, so mixing
// before or after the screen's filtering gives the same colour.
bool awayFromMaskEdges(const CompositeUniforms& u, const Image* brushMask, int W, int H, double s, double t) {
    float lowest = 1, highest = 0;
    for (double dx : {-1.5, 0.0, 1.5})
        for (double dy : {-1.5, 0.0, 1.5}) {
            const double ss = s + dx / W, tt = t + dy / H;
            const float a = compositeAmount(u, float(ss), float(tt), brushRedAt(brushMask, ss, tt));
            lowest = std::min(lowest, a), highest = std::max(highest, a);
        }
    return highest - lowest <= 0.1f;
}

struct ScreenCase {
    const char* name;
    float opacity;
    int masks;          // shape masks, the second moved off the first
    float blur;         // of every shape mask
    bool invert;
    bool brush;         // a painted square instead
    float pinchStep;    // from zoom 1, before the masks
    float panX, panY;
};

class ScreenCompositeTest : public RendererTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        addRows({{"TEST SHIFT", makeEffect<ScriptedEffect>, nullptr, false, false, EffectExtra::None}});
        r->setMaskManagerView(&shapes);
        r->setBrushMaskManagerView(&brush);
    }
    // The effect moves every channel along, so its result differs from the photo everywhere and keeps its detail.
    void chooseShift() {
        ScriptedEffect::resetScript({"precision highp float; varying vec2 TextureCoord;\n"
                                     "uniform sampler2D heroTexture;\n"
                                     "void main() { vec4 c = texture2D(heroTexture, TextureCoord);\n"
                                     "  gl_FragColor = vec4(c.g, c.b, c.r, 1.0); }\n"});
        r->setEffect("TEST SHIFT", nullptr);
    }
    CompositeUniforms uniforms(float opacity, int W, int H) {
        CompositeUniforms u;
        u.opacity = opacity;
        u.ratio = float(H) / float(W);
        u.invert = shapes.invert ? 1.0f : 0.0f;
        u.drawMask = shapes.show ? 1.0f : 0.0f;
        u.selectedMask = static_cast<float>(shapes.manager.getMasks(u.maskData.data()));
        return u;
    }

    TestShapePanel shapes;
    TestBrushPanel brush;
};

TEST_P(ScreenCompositeTest, TheScreenShowsWhatApplyBakes) {
    const ScreenCase c = GetParam();
    const ImagePtr photo = ImageDecoder::decodeFile(std::string(VISTELUNE_FIXTURES_DIR) + "/coffee.png");
    ASSERT_NE(photo, nullptr);
    const int W = photo->pixelWidth(), H = photo->pixelHeight();
    r->openImage(photo, true);
    chooseShift();
    if (c.pinchStep != 0) r->pinch(c.pinchStep);
    if (c.panX != 0 || c.panY != 0) r->moveImage(c.panX, c.panY);
    for (int k = 0; k < c.masks; ++k) {
        shapes.manager.addMask();
        shapes.manager.setSelectedBlur(c.blur);
        if (k == 1) shapes.manager.moveSelectedMask(50, -30, r->getZoomInView() / r->getZoomImage());
    }
    shapes.invert = c.invert;
    if (c.brush) {
        brush.brush = GLTexture::textureWithImage(solidImage(8, 8, {255, 255, 255, 255}));
        brush.size = 150;
        r->onShowBrushMaskView(true);
        r->checkBrushMask(140, 200);
        r->onShowBrushMaskView(false);
    }
    ScriptedEffect::opacity = c.opacity;
    r->renderOpacity(false);  // what releasing the Opacity slider runs
    const ImagePtr shown = screen();
    const ImagePtr effect = preOpacity();
    CompositeUniforms u = uniforms(c.opacity, W, H);
    u.useBrush = c.brush ? 1.0f : 0.0f;
    const ImagePtr painted = c.brush ? readTexture(*brush.mask, W, H) : nullptr;

    // Apply bakes the composite at the image's size; the screen then draws the baked picture itself, through the
    // same zoom and pan. Mixing on screen must show that same picture.
    r->apply();
    const ImagePtr baked = r->lastReadBack();
    ASSERT_NE(baked, nullptr);
    ASSERT_FALSE(imagesNear(*photo, *baked, 8)) << "the effect shows in the baked picture";
    EXPECT_TRUE(imagesNear(*compositeImage(u, *photo, *effect, painted.get()), *baked, 2));
    const ImagePtr bakedShown = screen();

    const Rect picture = placement(*r, W, H);
    int compared = 0, worst = 0;
    for (int py = 0; py < shown->pixelHeight(); ++py)
        for (int px = 0; px < shown->pixelWidth(); ++px) {
            double s = 0, t = 0;
            if (!pictureCoordinate(picture, px, py, s, t)) continue;
            if (!awayFromMaskEdges(u, painted.get(), W, H, s, t)) continue;
            for (int ch = 0; ch < 4; ++ch)
                worst = std::max(worst, std::abs(shown->pixel(px, py)[ch] - bakedShown->pixel(px, py)[ch]));
            ++compared;
        }
    EXPECT_LE(worst, 2) << c.name;
    EXPECT_GT(compared, 50000) << c.name << ": too few pixels compared";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenCompositeTest,
    ::testing::Values(ScreenCase{"half opacity, fitted", 0.5f, 0, 0, false, false, 0, 0, 0},
                      ScreenCase{"the effect alone, zoomed in", 1, 0, 0, false, false, -0.5f, -20, 10},
                      ScreenCase{"two soft masks, zoomed in and panned", 1, 2, 0.5f, false, false, -1, 30, -20},
                      ScreenCase{"inverted hard masks, zoomed out", 0.8f, 2, 0.0f, true, false, 0.5f, 0, 0},
                      ScreenCase{"a painted square", 1, 0, 0, false, true, 0, 0, 0}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

// The outlines are drawn at the screen's resolution: each screen pixel is what the composite's rule gives at the
// point of the picture it shows.
TEST_F(ScreenCompositeTest, OutlinesAreDrawnAtTheScreensResolution) {
    constexpr int W = 400, H = 300;
    const ImagePtr working = makeImage(
        W, H, [](int x, int y) { return Rgba{uint8_t(x * 255 / (W - 1)), uint8_t(y * 255 / (H - 1)), 60, 255}; });
    r->openImage(working, true);
    ScriptedEffect::resetScript({solidText(0.2f, 0.6f, 0.9f)});
    r->setEffect("TEST SHIFT", nullptr);
    r->pinch(-1);  // zoom 2: the rings are several screen pixels wide
    r->moveImage(40, 30);
    shapes.manager.addMask();
    shapes.manager.addMask();
    shapes.manager.moveSelectedMask(-30, -20, r->getZoomInView() / r->getZoomImage());
    shapes.show = true;
    r->renderOpacity(false);
    const ImagePtr shown = screen();
    const CompositeUniforms u = uniforms(1, W, H);
    ASSERT_EQ(u.selectedMask, 1.0f);

    const Rect picture = placement(*r, W, H);
    const double screenPixel = 1 / (2 * picture.width());  // in picture widths
    const ColourF effect{0.2f, 0.6f, 0.9f, 1.0f};
    int worst = 0, onRings[2] = {0, 0};
    for (int py = 0; py < shown->pixelHeight(); ++py)
        for (int px = 0; px < shown->pixelWidth(); ++px) {
            double s = 0, t = 0;
            if (!pictureCoordinate(picture, px, py, s, t)) continue;
            // A pixel across a ring's border is partly both; skip those.
            bool border = false;
            for (int k = 0; k < 2; ++k) {
                const float* m = &u.maskData[4 * k];
                const double off = std::abs(std::hypot(s - m[0], (t - m[1]) * u.ratio) - m[2]);
                const double ring = k == 1 ? 0.005 : 0.0025;
                border = border || std::abs(off - ring) < 1.5 * screenPixel;
                if (off < ring - 1.5 * screenPixel) ++onRings[k];
            }
            if (border) continue;
            const ColourF expected = compositePixel(u, bilinear(*working, s, t), effect, 0, float(s), float(t));
            for (int ch = 0; ch < 4; ++ch)
                worst = std::max(worst, std::abs(shown->pixel(px, py)[ch] - int(std::lround(expected[ch] * 255))));
        }
    EXPECT_LE(worst, 2);
    EXPECT_GT(onRings[0], 500) << "the other mask's ring was checked";
    EXPECT_GT(onRings[1], 1000) << "the selected mask's ring was checked";
}

}  // namespace
}  // namespace vl::test
