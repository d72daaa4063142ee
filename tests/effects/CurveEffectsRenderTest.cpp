// The curve-row colour effects drawn with real GL: a render reads exactly the curve row its preset names,
// every preset of the seven is a look of its own on a real photo, and no preset leaves the range at the
// edges of the colour cube.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "effects/EffectCatalogue.h"
#include "effects/PresetLists.h"
#include "engine/RendererTestFixture.h"
#include "platform/base/Bundle.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"

namespace vl::test {
namespace {

// A curve image of 256 levels by 256 rows whose curves change with the row: the row whose centre lies at
// texture coordinate t maps level v to red (1 - t) v + t (1 - v), green t v and blue 1 - t v.
uint8_t byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }
double rowCentre(int rowFromBottom) { return (rowFromBottom + 0.5) / 256.0; }
Rgba syntheticCurve(int rowFromBottom, int level) {
    const double t = rowCentre(rowFromBottom), v = level / 255.0;
    return {byte((1 - t) * v + t * (1 - v)), byte(t * v), byte(1 - t * v), 255};
}
ImagePtr syntheticCurves() {
    return makeImage(256, 256, [](int x, int y) { return syntheticCurve(255 - y, x); });
}
// The pixel row a coordinate names: the one it falls in.
int rowOf(float coord) { return std::clamp(static_cast<int>(std::floor(coord * 256.0)), 0, 255); }

ImagePtr greyRamp() {
    return makeImage(256, 4, [](int x, int) { return Rgba{uint8_t(x), uint8_t(x), uint8_t(x), 255}; });
}
ImagePtr colourRamp() {
    return makeImage(256, 4, [](int x, int y) {
        return Rgba{uint8_t(x), uint8_t(255 - x), uint8_t((x * 7 + y * 50) % 256), 255};
    });
}

TEST_F(RendererTest, ARenderReadsTheCurveRowItsPresetNames) {
    // Texts that only look their input up: every channel comes out as its curve says, in every pass.
    const struct {
        const char* modeName;
        int preset;
        float row;
        bool grey;  // a grey ramp, which the first passes of B&W (presets 1 and 5) and DUOTONE keep as it is
    } cases[] = {
        {"COLORS", 0, 0.99f, false}, {"COLORS", 29, 0.12f, false}, {"B&W", 0, 0.0f, true},
        {"B&W", 4, 0.35f, true},     {"DUOTONE", 1, 0.93f, true},  {"DUOTONE", 4, 0.84f, true},
    };
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modeName) + " preset row " + std::to_string(c.preset));
        ImagePtr picture = c.grey ? greyRamp() : colourRamp();
        r->openImage(picture, true);
        r->setEffect(c.modeName, bar.get());
        r->setBufferSecondTexture(GLTexture::textureWithImage(syntheticCurves()));
        dynamic_cast<MultiProgramUI&>(*r->currentEffect()).modePicked(std::to_string(c.preset));
        ImagePtr expected = makeImage(256, 4, [&](int x, int y) {
            const uint8_t* in = picture->pixel(x, y);
            const int row = rowOf(c.row);
            return Rgba{syntheticCurve(row, in[0])[0], syntheticCurve(row, in[1])[1], syntheticCurve(row, in[2])[2],
                        255};
        });
        EXPECT_TRUE(imagesNear(*expected, *preOpacity(), 1));
    }
}

const char* const kFamilies[] = {"LOMO", "TINT", "B&W", "DUOTONE", "COLORS", "COLORS II", "COLORS III"};

// Mean difference of the colour channels, in 8-bit steps.
double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    const int w = a.pixelWidth(), h = a.pixelHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) sum += std::abs(int(a.pixel(x, y)[k]) - int(b.pixel(x, y)[k]));
    return sum / (3.0 * w * h);
}

TEST_F(RendererTest, EveryPresetIsALookOfItsOwnOnARealPhoto) {
    ImagePtr photo = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/astronaut.png");
    ASSERT_NE(photo, nullptr);
    photo = resizeImage(*photo, 256, 256);
    ASSERT_NE(photo, nullptr);
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    r->openImage(photo, true);
    for (const std::string name : kFamilies) {
        SCOPED_TRACE(name);
        r->setEffect(name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        ASSERT_NE(effect, nullptr);
        std::vector<ImagePtr> looks;
        const size_t presets = PresetLists::filesFor(effect->presetListName()).size();
        for (size_t row = 0; row < presets; ++row) {
            effect->modePicked(std::to_string(row));
            looks.push_back(preOpacity());
        }
        for (size_t i = 0; i < looks.size(); ++i) {
            SCOPED_TRACE("preset " + std::to_string(i + 1));
            const Image& look = *looks[i];
            EXPECT_GT(meanDifference(*photo, look), 8.0) << "too close to the photo";
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(meanDifference(*looks[j], look), 3.0) << "too close to preset " << j + 1;
            bool opaque = true, grey = true;
            for (int y = 0; y < look.pixelHeight(); ++y)
                for (int x = 0; x < look.pixelWidth(); ++x) {
                    const uint8_t* p = look.pixel(x, y);
                    opaque = opaque && p[3] == 255;
                    grey = grey && std::abs(p[0] - p[1]) <= 1 && std::abs(p[1] - p[2]) <= 1;
                }
            EXPECT_TRUE(opaque);
            // B&W's first four presets print through the neutral film curve; DUOTONE never stays grey.
            if (name == "B&W" || name == "DUOTONE") {
                EXPECT_EQ(grey, name == "B&W" && i < 4);
            }
        }
    }
}

// The passes of an effect as the renderer runs them: pass 1 reads the picture, each later pass that draws reads
// the one before (in 8 bits, as the renderer's targets keep it); the curve image on unit 1. The last drawing
// pass's RGBA floats as the shader wrote them, unrounded and unclamped, top row first.
std::vector<float> passesInFloat(MultiProgramUI& effect, const ImagePtr& picture, const Image& curves) {
    const int w = picture->pixelWidth(), h = picture->pixelHeight();
    effect.setDefaults(w, h);
    const GLuint curveTexture = uploadTexture(curves);
    ImagePtr input = picture;
    std::vector<float> values;
    const int passes = static_cast<int>(effect.getTotalPasses());
    for (int k = 1; k <= passes; ++k) {
        effect.setCurrentPass(k);
        if (effect.programId() == 0) continue;
        const GLuint source = uploadTexture(*input);
        values = drawFloat(w, h, [&] {
            effect.useProgram();
            effect.putValues();
            const GLuint program = effect.programId();
            glUniform1i(glGetUniformLocation(program, "curveTexture"), 1);
            glUniform1f(glGetUniformLocation(program, "width"), float(w));
            glUniform1f(glGetUniformLocation(program, "height"), float(h));
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, curveTexture);
            drawTexturedQuad(program, source, w, h);
            return true;
        });
        glDeleteTextures(1, &source);
        input = makeImage(w, h, [&](int x, int y) {
            const float* v = &values[(static_cast<size_t>(y) * w + x) * 4];
            return Rgba{byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])};
        });
    }
    glDeleteTextures(1, &curveTexture);
    return values;
}

using CurveEdgesTest = GLTest;

TEST_F(CurveEdgesTest, EveryPresetStaysFiniteAndInRangeAtTheEdgesOfTheColourCube) {
    // Black, white, the primaries and secondaries, the steps next to black and white, mid grey, skin, orange.
    const std::vector<Rgba> edges = {{0, 0, 0, 255},       {255, 255, 255, 255}, {255, 0, 0, 255},   {0, 255, 0, 255},
                                     {0, 0, 255, 255},     {0, 255, 255, 255},   {255, 0, 255, 255}, {255, 255, 0, 255},
                                     {1, 1, 1, 255},       {254, 254, 254, 255}, {128, 128, 128, 255},
                                     {224, 172, 140, 255}, {255, 120, 0, 255}};
    ImagePtr picture = makeImage(static_cast<int>(edges.size()), 3, [&](int x, int) { return edges[x]; });
    for (const char* name : kFamilies) {
        SCOPED_TRACE(name);
        const EffectCatalogueRow* row = EffectCatalogue::find(name);
        ASSERT_TRUE(row && row->auxImage);
        ImagePtr curves = ImageDecoder::decodeFile(Bundle::pathForResource(row->auxImage, ""));
        ASSERT_NE(curves, nullptr);
        const size_t presets = PresetLists::filesFor(row->presets).size();
        for (size_t preset = 0; preset < presets; ++preset) {
            SCOPED_TRACE("preset " + std::to_string(preset + 1));
            auto effect = EffectCatalogue::make(*row);
            effect->modePicked(std::to_string(preset));
            const std::vector<float> values = passesInFloat(*effect, picture, *curves);
            ASSERT_EQ(values.size(), edges.size() * 3 * 4);
            for (size_t i = 0; i < values.size(); ++i) {
                const float v = values[i];
                ASSERT_TRUE(std::isfinite(v) && v >= 0.0f && v <= 1.0f) << "value " << v << " at " << i;
                if (i % 4 == 3) {
                    ASSERT_EQ(v, 1.0f);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vl::test
