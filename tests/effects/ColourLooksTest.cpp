// What VIGNETTE, BORDERS, GRADIENT and TRITONE draw, through each class's own program and uniforms into a
// float target: every preset and both ends of the Feature slider stay finite and in range and change the
// photo, presets differ from each other, and each look does what it promises.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "effects/ColorPickedEffect.h"
#include "effects/ColorVignette.h"
#include "effects/LuBorder.h"
#include "effects/MGradient.h"
#include "effects/Tritone.h"
#include "platform/base/Bundle.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/ui/PanelSlider.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

// Raw floats of one pass, top row first, with accessors by pixel.
struct Pass {
    int w = 0, h = 0;
    std::vector<float> v;
    const float* at(int x, int y) const { return &v[(static_cast<size_t>(y) * w + x) * 4]; }
    double luma(int x, int y) const { return 0.2126 * at(x, y)[0] + 0.7152 * at(x, y)[1] + 0.0722 * at(x, y)[2]; }
};

ImagePtr curveImage() {
    static ImagePtr curve = ImageDecoder::decodeFile(Bundle::pathForResource("bwcurve.png", ""));
    return curve;
}

// The effect at preset mode and Feature value, drawn over photo as the renderer draws a pass: its own
// uniforms, then the engine's, with "bwcurve.png" on unit 1.
Pass draw(ColorPickedEffect& effect, const Image& photo, int mode, double feature) {
    effect.modePicked(std::to_string(mode));
    if (effect.radiusSlider()) effect.setSliderValue(effect.radiusSlider(), feature);
    const int w = photo.pixelWidth(), h = photo.pixelHeight();
    GLuint picture = uploadTexture(photo), curve = uploadTexture(*curveImage());
    Pass pass{w, h, drawFloat(w, h, [&] {
        effect.useProgram();
        effect.putValues();
        const GLuint p = effect.programId();
        glUniform1i(glGetUniformLocation(p, "curveTexture"), 1);
        glUniform1f(glGetUniformLocation(p, "width"), float(w));
        glUniform1f(glGetUniformLocation(p, "height"), float(h));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, curve);
        drawTexturedQuad(p, picture, w, h);
        return p != 0;
    })};
    glDeleteTextures(1, &picture);
    glDeleteTextures(1, &curve);
    glUseProgram(0);
    return pass;
}

// Colours picked as the popover reports them, colour 1 first.
void pick(ColorPickedEffect& effect, const std::vector<Color>& colours) {
    for (size_t i = 0; i < colours.size(); ++i) {
        const float c[] = {colours[i].r, colours[i].g, colours[i].b, 1};
        effect.colorPicked(effect.colorController(static_cast<int>(i + 1)), c);
    }
}

template <class T>
std::unique_ptr<ColorPickedEffect> built() {
    auto effect = std::make_unique<T>();
    effect->bindUniforms(nullptr);
    effect->setDefaults(0, 0);  // the start colours; draw() gives the size to the shader
    return effect;
}

double meanDifference(const Pass& a, const Pass& b) {
    double sum = 0;
    for (size_t i = 0; i < a.v.size(); ++i)
        if (i % 4 != 3) sum += std::fabs(a.v[i] - b.v[i]);
    return sum / (a.v.size() * 3 / 4);
}

Pass asPass(const Image& image) {
    Pass p{image.pixelWidth(), image.pixelHeight(), {}};
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            for (int c = 0; c < 4; ++c) p.v.push_back(image.pixel(x, y)[c] / 255.0f);
    return p;
}

ImagePtr grey(int w, int h, uint8_t v) { return solidImage(w, h, {v, v, v, 255}); }

class ColourLooksTest : public GLTest {};

TEST_F(ColourLooksTest, EveryPresetAndBothFeatureEndsStayInRangeChangeThePhotoAndDifferFromTheirSiblings) {
    ImagePtr photo = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/chelsea.png");
    ASSERT_NE(photo, nullptr);
    const Pass original = asPass(*photo);
    struct Family {
        const char* name;
        std::function<std::unique_ptr<ColorPickedEffect>()> make;
        int presets;
    };
    const Family families[] = {{"VIGNETTE", built<ColorVignette>, 2}, {"BORDERS", built<LuBorder>, 1},
                               {"GRADIENT", built<MGradient>, 5}, {"TRITONE", built<Tritone>, 1}};
    for (const Family& f : families) {
        auto effect = f.make();
        std::vector<Pass> presets;
        for (int mode = 0; mode < f.presets; ++mode) {
            for (double feature : {0.0, 1.0}) {
                SCOPED_TRACE(std::string(f.name) + " preset " + std::to_string(mode) + " Feature " +
                             std::to_string(feature));
                Pass out = draw(*effect, *photo, mode, feature);
                ASSERT_EQ(out.v.size(), original.v.size());
                for (size_t i = 0; i < out.v.size(); ++i) {
                    ASSERT_TRUE(std::isfinite(out.v[i]) && out.v[i] >= 0 && out.v[i] <= 1)
                        << "value " << out.v[i] << " at float " << i;
                    if (i % 4 == 3) {
                        ASSERT_EQ(out.v[i], 1.0f);
                    }
                }
                EXPECT_GT(meanDifference(out, original), 0.005) << "the photo is left as it was";
                if (feature == 1.0) presets.push_back(std::move(out));
            }
        }
        for (size_t a = 0; a < presets.size(); ++a)
            for (size_t b = a + 1; b < presets.size(); ++b)
                EXPECT_GT(meanDifference(presets[a], presets[b]), 0.01) << f.name << " presets " << a << " and " << b;
    }
}

TEST_F(ColourLooksTest, VignettesDarkenOnlyTowardsTheEdgesGrowAsTheFeatureFallsAndScaleWithThePicture) {
    auto vignette = built<ColorVignette>();
    const Pass round = draw(*vignette, *grey(300, 200, 153), 0, 1.0);
    const Pass frame = draw(*vignette, *grey(300, 200, 153), 1, 1.0);
    const double flat = 0.6;
    for (const Pass* p : {&round, &frame}) {
        EXPECT_NEAR(p->at(150, 100)[0], flat, 1.5 / 255) << "the middle stays as it was";
        // Darker step by step along the diagonal, never down to black.
        double last = 1;
        for (int i = 0; i <= 10; ++i) {
            const double l = p->luma(150 - 15 * i, 100 - 10 * i);
            EXPECT_LE(l, last + 1e-6);
            last = l;
        }
        EXPECT_GT(p->luma(0, 0), 0.1);
        EXPECT_LT(p->luma(0, 0), flat - 0.2);
    }
    // Round: the corners fall off more than the middles of the edges; the frame darkens the edges alike.
    EXPECT_LT(round.luma(0, 0), round.luma(150, 0) - 0.05);
    EXPECT_NEAR(frame.luma(150, 0), frame.luma(0, 100), 0.02);
    EXPECT_LT(frame.luma(150, 0), round.luma(150, 0) - 0.05);
    // The Feature slider sets the clear middle's size.
    const Pass small = draw(*vignette, *grey(300, 200, 153), 0, 0.0);
    EXPECT_LT(small.luma(75, 50), round.luma(75, 50) - 0.05);
    // Half the size, the same look at the same places.
    const Pass half = draw(*vignette, *grey(150, 100, 153), 0, 1.0);
    for (auto [x, y] : {std::pair{0, 0}, {37, 25}, {75, 0}, {0, 50}})
        EXPECT_NEAR(half.luma(x, y), round.luma(2 * x, 2 * y), 0.02) << x << ", " << y;
}

TEST_F(ColourLooksTest, BordersPaintAnEvenFrameInThePickedColourAsWideAsTheFeatureSays) {
    auto borders = built<LuBorder>();
    pick(*borders, {{0.9f, 0.2f, 0.1f, 1}});
    // Pixels of the frame's colour from the left along the middle row, and from the top down the middle.
    auto widths = [](const Pass& p) {
        auto framed = [&](int x, int y) { return std::fabs(p.at(x, y)[0] - 0.9f) < 0.01f; };
        int left = 0, top = 0, right = 0, bottom = 0;
        while (framed(left, p.h / 2)) ++left;
        while (framed(p.w - 1 - right, p.h / 2)) ++right;
        while (framed(p.w / 2, top)) ++top;
        while (framed(p.w / 2, p.h - 1 - bottom)) ++bottom;
        return std::vector<int>{left, right, top, bottom};
    };
    struct Case {
        double feature;
        int width;  // in pixels of a picture 300 high
    };
    for (const Case c : {Case{1.0, 30}, Case{0.5, 16}, Case{0.0, 2}}) {
        SCOPED_TRACE("Feature " + std::to_string(c.feature));
        const Pass p = draw(*borders, *grey(400, 300, 128), 0, c.feature);
        for (int w : widths(p)) EXPECT_NEAR(w, c.width, 1);
        EXPECT_NEAR(p.at(200, 150)[0], 128 / 255.0, 1e-3) << "the picture inside stays";
        EXPECT_NEAR(p.at(1, 1)[1], 0.2, 1e-3) << "the corners are the frame's too";
    }
}

TEST_F(ColourLooksTest, TritoneLaysShadowsMidTonesAndHighlightsOnTheThreeColoursAndKeepsTheTone) {
    auto tritone = built<Tritone>();
    ImagePtr ramp = makeImage(256, 1, [](int x, int) { return Rgba{uint8_t(x), uint8_t(x), uint8_t(x), 255}; });
    // The start colours: red shadows, blue mid-tones, green highlights.
    const Pass p = draw(*tritone, *ramp, 0, 1.0);
    double last = -1;
    for (int x = 0; x < 256; x += 5) {
        EXPECT_GE(p.luma(x, 0), last - 0.004) << "tone " << x << " goes darker";
        last = p.luma(x, 0);
    }
    EXPECT_LT(p.luma(0, 0), 0.03);
    EXPECT_GT(p.luma(255, 0), 0.9);
    auto dominant = [&](int x) {
        const float* c = p.at(x, 0);
        return c[0] > c[1] && c[0] > c[2] ? 0 : c[1] > c[2] ? 1 : 2;
    };
    EXPECT_EQ(dominant(40), 0);
    EXPECT_EQ(dominant(128), 2);
    EXPECT_EQ(dominant(215), 1);
    // Grey inks leave a grey print of the tone curve.
    pick(*tritone, {{0.3f, 0.3f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.8f, 0.8f, 0.8f, 1}});
    const Pass greys = draw(*tritone, *ramp, 0, 1.0);
    for (int x = 0; x < 256; x += 15) {
        EXPECT_NEAR(greys.at(x, 0)[0], greys.at(x, 0)[1], 1e-3);
        EXPECT_NEAR(greys.at(x, 0)[2], greys.at(x, 0)[1], 1e-3);
    }
}

}  // namespace
}  // namespace vl::test
