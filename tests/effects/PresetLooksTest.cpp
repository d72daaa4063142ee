// What the colour and adjust presets promise, drawn by the real renderer and read back as floats: SEPIA and
// TEST against the rows of "sepia.png" on the CPU, SHARPEN's edge preset leaving flat areas and noise alone,
// the Feature slider at 0 giving the photo back, AUTO correcting a dark, colour-cast photo, and each look's
// character; and the prologue intropastel's functions against their formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "PresetPictures.h"
#include "effects/PresetLists.h"
#include "engine/RendererTestFixture.h"
#include "platform/graphics/ImageResize.h"
#include "platform/ui/PanelSlider.h"
#include "support/CurveStack.h"

namespace vl::test {
namespace {

class PresetLooksTest : public RendererTest {
protected:
    // The effect of that name made current over picture, at that preset row.
    MultiProgramUI& choose(const char* name, const ImagePtr& picture, int row) {
        r->openImage(picture, true);
        r->setEffect(name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        EXPECT_NE(effect, nullptr);
        effect->modePicked(std::to_string(row));
        return *effect;
    }
    std::vector<float> look(const char* name, const ImagePtr& picture, int row) {
        choose(name, picture, row);
        return drawCurrentEffect(*r);
    }
    ImagePtr lookImage(const char* name, const ImagePtr& picture, int row) {
        return floatsToImage(look(name, picture, row), picture->pixelWidth(), picture->pixelHeight());
    }

    std::shared_ptr<View> bar = std::make_shared<View>(Rect{0, 0, 320, 70});
};

// A grey ramp over the full range above the photo with its swatches.
ImagePtr rampAndPhoto() {
    ImagePtr photo = photoWithSwatches(64);
    const int w = photo->pixelWidth(), h = photo->pixelHeight() + 4;
    return makeImage(w, h, [&](int x, int y) {
        if (y < 4) {
            const uint8_t v = static_cast<uint8_t>(std::lround(255.0 * x / (w - 1)));
            return Rgba{v, v, v, 255};
        }
        const uint8_t* p = photo->pixel(x, y - 4);
        return Rgba{p[0], p[1], p[2], 255};
    });
}

TEST_F(PresetLooksTest, SepiaAndTestReadTheirTonersFromTheRowsOfSepiaPng) {
    const CurveStack sepia("sepia");
    ASSERT_TRUE(sepia.ok());
    auto toner = [&](int m, double v, int c) { return sepia.curve((m + 0.5) / 18, v, c); };
    const ImagePtr picture = rampAndPhoto();
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int m : {0, 6, 15, 17}) {
        for (const char* name : {"SEPIA", "TEST"}) {
            SCOPED_TRACE(std::string(name) + " preset row " + std::to_string(m));
            const std::vector<float> out = look(name, picture, m);
            ASSERT_FALSE(out.empty());
            double worst = 0;
            for (int y = 0; y < picture->pixelHeight(); ++y)
                for (int x = 0; x < picture->pixelWidth(); ++x) {
                    const uint8_t* p = picture->pixel(x, y);
                    double grey = 0;
                    for (int c = 0; c < 3; ++c) grey += weights[c] * p[c] / 255.0;
                    for (int c = 0; c < 3; ++c) {
                        const double toned = toner(m, grey, c);
                        // TEST: each channel through its own curve, mixed with the toner of the grey.
                        const double expected =
                            std::string(name) == "SEPIA" ? toned : toned * 0.45 + toner(m, p[c] / 255.0, c) * 0.55;
                        worst = std::max(worst, std::abs(out[(y * picture->pixelWidth() + x) * 4 + c] - expected));
                    }
                }
            EXPECT_LT(worst, 1.5 / 255);
        }
    }
}

// Grey 0.3 with noise of up to three steps on the left, grey 0.7 on the right.
ImagePtr noisyStep() {
    return makeImage(64, 24, [](int x, int y) {
        const int noise = static_cast<int>((x * 5 + y * 3) % 7) - 3;
        const uint8_t v = static_cast<uint8_t>(x < 32 ? 77 + noise : 179);
        return Rgba{v, v, v, 255};
    });
}

TEST_F(PresetLooksTest, EdgeSharpeningLeavesFlatAreasAndNoiseAloneAndCrispensTheEdge) {
    const ImagePtr picture = noisyStep();
    const std::vector<float> out = look("SHARPEN", picture, 0);
    ASSERT_FALSE(out.empty());
    auto value = [&](const std::vector<float>& v, int x, int y) { return v[(y * 64 + x) * 4]; };
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (std::abs(x - 32) < 3) continue;
            ASSERT_NEAR(value(out, x, y), picture->pixel(x, y)[0] / 255.0, 0.5 / 255) << x << ", " << y;
        }
        EXPECT_LT(value(out, 31, y), picture->pixel(31, y)[0] / 255.0 - 4 / 255.0) << "row " << y;
        EXPECT_GT(value(out, 32, y), 179 / 255.0 + 4 / 255.0) << "row " << y;
    }
    // The strong preset sharpens the noise too.
    const std::vector<float> strong = look("SHARPEN", picture, 2);
    double moved = 0;
    for (int x = 4; x < 28; ++x) moved = std::max(moved, std::abs(value(strong, x, 10) - picture->pixel(x, 10)[0] / 255.0));
    EXPECT_GT(moved, 2 / 255.0);
}

TEST_F(PresetLooksTest, AFeatureSliderAtZeroGivesThePhotoBack) {
    const ImagePtr photo = photoWithSwatches(64);
    for (const char* name : {"HIGH", "SHARPEN"}) {
        const size_t rows = PresetLists::filesFor(name == std::string("HIGH") ? "high" : "sharpen").size();
        for (size_t row = 0; row < rows; ++row) {
            SCOPED_TRACE(std::string(name) + " preset row " + std::to_string(row));
            MultiProgramUI& effect = choose(name, photo, static_cast<int>(row));
            ASSERT_NE(effect.radiusSlider(), nullptr);
            effect.setSliderValue(effect.radiusSlider(), 0.0);
            const ImagePtr out = floatsToImage(drawCurrentEffect(*r), photo->pixelWidth(), photo->pixelHeight());
            EXPECT_TRUE(imagesNear(*photo, *out, 1));
        }
    }
}

TEST_F(PresetLooksTest, AutoCorrectsADarkColourCastPhoto) {
    // The photo as if underexposed under warm light: a third of its blue, half its red.
    const ImagePtr photo = photoWithSwatches(96);
    const ImagePtr cast = makeImage(photo->pixelWidth(), photo->pixelHeight(), [&](int x, int y) {
        const uint8_t* p = photo->pixel(x, y);
        return Rgba{static_cast<uint8_t>(p[0] / 2), static_cast<uint8_t>(p[1] * 0.42), static_cast<uint8_t>(p[2] / 3),
                    255};
    });
    // How far red stands from blue, against the photo itself: 0 for no cast.
    const PictureStats before = measure(*cast), truth = measure(*photo);
    auto castOf = [&](const PictureStats& s) { return std::log((s.red / s.blue) / (truth.red / truth.blue)); };
    ASSERT_GT(castOf(before), 0.3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("preset row " + std::to_string(row));
        const PictureStats after = measure(*lookImage("AUTO", cast, row));
        EXPECT_LT(std::abs(castOf(after)), 0.6 * castOf(before)) << "the cast stays";
        EXPECT_GT(after.luma, before.luma + 0.05) << "still as dark";
        EXPECT_LT(after.crushedOrBlown, 0.1);
    }
}

struct Promise {
    const char* name;
    int row;
    const char* what;
    std::function<bool(const PictureStats& photo, const PictureStats& look)> holds;
};

const std::vector<Promise> kPromises = {
    {"BLEACH", 0, "less colour, more contrast",
     [](auto& p, auto& l) { return l.saturation < 0.75 * p.saturation && l.lumaSpread > p.lumaSpread; }},
    {"ENHANCE", 1, "more colour", [](auto& p, auto& l) { return l.saturation > 1.05 * p.saturation; }},
    {"ENHANCE", 3, "warmer", [](auto& p, auto& l) { return l.red - l.blue > p.red - p.blue + 0.02; }},
    {"ENHANCE", 4, "cooler", [](auto& p, auto& l) { return l.red - l.blue < p.red - p.blue - 0.02; }},
    {"HIGH", 0, "shadows opened, highlights held back",
     [](auto& p, auto& l) { return l.darkTenth > p.darkTenth + 0.02 && l.brightTenth < p.brightTenth; }},
    {"HIGH", 3, "black and white", [](auto&, auto& l) { return l.saturation < 0.05; }},
    {"RECOLOR", 3, "the opposite hues: the red photo turns blue", [](auto& p, auto& l) {
         return p.red > p.blue && l.blue > l.red;
     }},
    {"RECOLOR", 4, "all but the reds grey", [](auto& p, auto& l) { return l.saturation < 0.8 * p.saturation; }},
};

TEST_F(PresetLooksTest, EachLookKeepsItsPromise) {
    const ImagePtr photo = resizeImage(*coffeePhoto(), 96, 64);
    ASSERT_NE(photo, nullptr);
    const PictureStats before = measure(*photo);
    for (const Promise& promise : kPromises) {
        SCOPED_TRACE(std::string(promise.name) + " preset row " + std::to_string(promise.row));
        EXPECT_TRUE(promise.holds(before, measure(*lookImage(promise.name, photo, promise.row)))) << promise.what;
    }
    // Every pastel: lifted blacks and softer colour.
    for (int row = 0; row < 20; ++row) {
        SCOPED_TRACE("PASTEL preset row " + std::to_string(row));
        const PictureStats after = measure(*lookImage("PASTEL", photo, row));
        EXPECT_GT(after.darkTenth, before.darkTenth + 0.08);
        EXPECT_LT(after.saturation, 0.8 * before.saturation);
    }
}

// intropastel followed by a body that reads every declaration it must make and declares the uniforms it must
// not (a second declaration would not compile), writing the blend functions of a = x / (w - 1), b = y / (h - 1)
// with opacity "mode".
TEST_F(PresetLooksTest, IntropastelsFunctionsComputeTheirFormulas) {
    const std::string body = R"(
uniform float opacity;
uniform float radius;
uniform sampler2D curveTexture;
void main() {
    vec2 ab = (gl_FragCoord.xy - 0.5) / vec2(width - 1.0, height - 1.0);
    float a = ab.x, b = ab.y;
    float unused = 0.0 * (texture2D(heroTexture, TextureCoord).r + texture2D(curveTexture, TextureCoord).r + opacity + radius);
    vec3 n = Normal(vec3(a), vec3(b));
    gl_FragColor = vec4(Screen(a, b) + unused, Multiply(vec3(a), vec3(b)).g, BlendOpacity(a, b, Screen, mode),
                        BlendOpacity(vec3(a), vec3(b), Multiply, mode).b + 2.0 * BlendOpacity(a, n.r, Normal, mode));
}
)";
    MultiProgram program;
    program.loadWithShaderString(MultiProgram::builtInText("intropastel") + body);
    ASSERT_NE(program.programId(), 0u);
    constexpr int W = 11, H = 6;
    const ImagePtr black = solidImage(W, H, {0, 0, 0, 255});
    auto texture = GLTexture::textureWithImage(black);
    for (double o : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE("opacity " + std::to_string(o));
        FloatTarget target(W, H);
        program.useProgram();
        program.setUniform("width", W);
        program.setUniform("height", H);
        program.setUniform("mode", o);
        drawTexturedQuad(program.programId(), texture->textureName(), W, H);
        const std::vector<float> out = target.read();
        ASSERT_EQ(out.size(), static_cast<size_t>(W * H * 4));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double a = x / double(W - 1), b = (H - 1 - y) / double(H - 1);  // rows top first
                const double screen = 1 - (1 - a) * (1 - b), multiply = a * b;
                const double expected[4] = {screen, multiply, screen * o + b * (1 - o),
                                            multiply * o + b * (1 - o) + 2 * (b * o + b * (1 - o))};
                for (int c = 0; c < 4; ++c)
                    EXPECT_NEAR(out[(y * W + x) * 4 + c], expected[c], 1e-5) << "a " << a << ", b " << b << ", " << c;
            }
    }
}

}  // namespace
}  // namespace vl::test
