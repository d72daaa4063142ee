// What MATCH, BLEND, TEXTURES and GLASS draw through the renderer, read back and compared pixel by pixel: the
// 25 blend modes and GLASS against their formulas in double precision (within 2 steps of 255), with the values
// 0, 1 and both neighbours of 0.5 in either input; the pictures they leave unchanged; MATCH's slider around the
// transfer result; TEXTURES' two passes.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/Blend.h"
#include "effects/LuTextures.h"
#include "effects/Match.h"
#include "effects/Refract.h"
#include "AdjustPictures.h"
#include "SecondImageTest.h"
#include "platform/base/Bundle.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"
#include "support/SecondImageModels.h"

namespace vl::test {
namespace {

// Every value a channel takes below: the ends, their neighbours, both sides of 0.5 and steps between.
constexpr uint8_t kValues[16] = {0, 1, 2, 32, 64, 85, 96, 127, 128, 129, 160, 192, 224, 253, 254, 255};

// Picture and photo over the same 16 x 16 grid: red meets every value of the picture with every value of the
// photo, green the same pairs the other way round, blue a mixture.
ImagePtr pictureGrid() {
    return makeImage(16, 16, [](int x, int y) { return Rgba{kValues[x], kValues[y], kValues[15 - x], 255}; });
}
ImagePtr photoGrid() {
    return makeImage(16, 16, [](int x, int y) { return Rgba{kValues[y], kValues[x], kValues[(x + y) % 16], 255}; });
}

// A smooth picture, wider than high, so displaced reads land on gentle slopes.
ImagePtr smoothPicture(int w, int h) {
    return makeImage(w, h, [&](int x, int y) {
        const double u = double(x) / (w - 1), v = double(y) / (h - 1);
        return Rgba{uint8_t(std::lround(255 * u)), uint8_t(std::lround(255 * v)),
                    uint8_t(std::lround(127.5 + 100 * std::sin(3 * u + 2 * v))), 255};
    });
}

// What GL reads from an RGBA8 texture of the image at its texel centres, as floats (0..1), top row first:
// llvmpipe's linear filter gives values up to 5e-4 away from n / 255, which a division by 1 - l near l = 1
// turns into many steps, so the blend references start from what the program actually read.
std::vector<float> sampled(const Image& image) {
    GLuint texture = uploadTexture(image);
    const int w = image.pixelWidth(), h = image.pixelHeight();
    std::vector<float> v = drawFloat(w, h, [&] {
        glUseProgram(passThroughProgram());
        drawTexturedQuad(passThroughProgram(), texture, w, h);
        return true;
    });
    glDeleteTextures(1, &texture);
    return v;
}

ImagePtr bundleImage(const char* name) { return ImageDecoder::decodeFile(Bundle::pathForResource(name, "")); }

class SecondImageFormulaTest : public SecondImageTest {
protected:
    static PanelSlider* slider(MultiProgramUI& effect, const std::string& caption) {
        return dynamic_cast<PanelSlider*>(effect.sliderContent()->view()->viewWithName(caption));
    }
};

TEST_F(SecondImageFormulaTest, EveryBlendModeComputesItsFormulaAtEveryStrength) {
    const ImagePtr picture = pictureGrid(), photo = photoGrid();
    r->openImage(picture, true);
    Blend* blend = choose<Blend>("BLEND");
    ASSERT_NE(blend, nullptr);
    r->setBufferSecondTexture2(photo, false);  // as a pick does
    const std::vector<float> base = sampled(*picture), layer = sampled(*photo);
    ASSERT_EQ(base.size(), 16u * 16 * 4);
    ASSERT_EQ(layer.size(), 16u * 16 * 4);
    // The ends are read exactly, so the formulas' exact comparisons with 0 and 1 meet them.
    EXPECT_EQ(layer[0 * 4 + 1], 0.0f);    // photo green at (0, 0): 0
    EXPECT_EQ(layer[15 * 4 + 1], 1.0f);   // photo green at (15, 0): 255
    for (int mode = 0; mode < 25; ++mode) {
        blend->modePicked(std::to_string(mode));
        ASSERT_NE(blend->programId(), 0u) << "mode " << mode;
        for (double strength : {1.0, 0.5, 0.0}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " at Feature " + std::to_string(strength));
            blend->setSliderValue(blend->radiusSlider(), strength);
            ImagePtr out = shown();
            ASSERT_TRUE(out);
            int worst = 0, wx = 0, wy = 0, wc = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (static_cast<size_t>(y) * 16 + x) * 4 + c;
                        const double b = base[i], l = layer[i];
                        if (mode == 21 && second::hardMixTie(b, l)) continue;
                        const double want = 255.0 * second::blendShown(mode, b, l, strength);
                        const int d = int(std::ceil(std::abs(out->pixel(x, y)[c] - want) - 0.5));
                        if (d > worst) worst = d, wx = x, wy = y, wc = c;
                    }
            EXPECT_LE(worst, 2) << "at (" << wx << ", " << wy << ") channel " << wc << ": picture "
                                << int(picture->pixel(wx, wy)[wc]) << ", photo " << int(photo->pixel(wx, wy)[wc]);
            EXPECT_EQ(out->pixel(3, 5)[3], 255);
        }
    }
}

TEST_F(SecondImageFormulaTest, BlendBeforeAPickShowsThePictureUnchangedInEveryMode) {
    const ImagePtr picture = pictureGrid();
    r->openImage(picture, true);
    Blend* blend = choose<Blend>("BLEND");
    ASSERT_NE(blend, nullptr);
    for (int mode : {0, 7, 12, 19, 24}) {
        blend->modePicked(std::to_string(mode));
        EXPECT_TRUE(imagesNear(*picture, *shown(), 1)) << "mode " << mode;
    }
}

TEST_F(SecondImageFormulaTest, GlassDisplacesThePictureByTheTexturesGreyLevels) {
    const ImagePtr picture = smoothPicture(96, 64);
    r->openImage(picture, true);
    Refract* glass = choose<Refract>("GLASS");
    ASSERT_NE(glass, nullptr);
    PanelSlider* size = slider(*glass, "Size");
    ASSERT_NE(size, nullptr);
    for (const char* texture : {"mv0.jpg", "r7.jpg"}) {
        glass->texturePicked(texture);
        const ImagePtr tex = bundleImage(texture);
        ASSERT_TRUE(tex) << texture;
        for (double feature : {1.0, 0.4}) {
            for (double sizeValue : {1.0, 0.5, 0.0}) {
                SCOPED_TRACE(std::string(texture) + " Feature " + std::to_string(feature) + " Size " +
                             std::to_string(sizeValue));
                glass->setSliderValue(glass->radiusSlider(), feature);
                glass->setSliderValue(size, sizeValue);
                ImagePtr out = shown();
                std::vector<bool> unsure;
                ImagePtr want = second::glassPicture(*picture, *tex, feature, sizeValue, &unsure);
                int worst = 0, skipped = 0;
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 96; ++x) {
                        if (unsure[static_cast<size_t>(y) * 96 + x]) {
                            ++skipped;
                            continue;
                        }
                        for (int c = 0; c < 3; ++c)
                            worst = std::max(worst, std::abs(out->pixel(x, y)[c] - want->pixel(x, y)[c]));
                    }
                EXPECT_LE(worst, 2);
                EXPECT_LT(skipped, 96 * 64 / 50) << "too few pixels compared";
                EXPECT_GT(meanDifference(*picture, *out), 2.0) << "nothing moved";
            }
        }
        // At Feature 0 the picture stands unchanged, whatever the texture and its size.
        glass->setSliderValue(glass->radiusSlider(), 0);
        EXPECT_TRUE(imagesNear(*picture, *shown(), 1)) << texture;
    }
}

TEST_F(SecondImageFormulaTest, MatchShowsTheTransferResultBlendedByItsCentredSlider) {
    const ImagePtr picture = smoothPicture(64, 48);
    // Stands for a transfer result: the picture's colours moved warmer and darker.
    const ImagePtr result = makeImage(64, 48, [&](int x, int y) {
        const uint8_t* p = picture->pixel(x, y);
        return Rgba{uint8_t(std::min(255, p[0] + 40)), uint8_t(p[1] * 3 / 4), uint8_t(p[2] / 2), 255};
    });
    r->openImage(picture, true);
    Match* match = choose<Match>("MATCH");
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(imagesNear(*picture, *shown(), 1)) << "before a result the picture stands unchanged";

    r->doneLoading(result);  // as the worker's hand-back does
    EXPECT_TRUE(imagesNear(*result, *shown(), 1)) << "at 0 the result itself";
    match->setSliderValue(match->radiusSlider(), -1);
    EXPECT_TRUE(imagesNear(*picture, *shown(), 1)) << "at -1 none of it";
    match->setSliderValue(match->radiusSlider(), -0.5);
    const ImagePtr halfway = makeImage(64, 48, [&](int x, int y) {
        Rgba c{0, 0, 0, 255};
        for (int k = 0; k < 3; ++k) c[k] = uint8_t(std::lround((picture->pixel(x, y)[k] + result->pixel(x, y)[k]) / 2.0));
        return c;
    });
    EXPECT_TRUE(imagesNear(*halfway, *shown(), 1)) << "halfway at -0.5";
    // Beyond 0 the change goes further than the result, more so at 1.
    double before = meanDifference(*picture, *result);
    for (double k : {0.5, 1.0}) {
        match->setSliderValue(match->radiusSlider(), k);
        const double further = meanDifference(*picture, *shown());
        EXPECT_GT(further, before + 3) << "at " << k;
        before = further;
    }
}

// The renderer runs the program twice: the second pass reads the first one's result with the same texture.
TEST_F(SecondImageFormulaTest, TexturesLaysItsTextureInTwoPasses) {
    const ImagePtr picture = smoothPicture(80, 60);
    r->openImage(picture, true);
    LuTextures* textures = choose<LuTextures>("TEXTURES");
    ASSERT_NE(textures, nullptr);
    const ImagePtr out = shown();

    GLuint source = uploadTexture(*picture);
    OffscreenTarget first(80, 60), second(80, 60);
    auto pass = [&](GLuint from, OffscreenTarget& into) {
        into.bind();
        textures->useProgram();
        textures->putValues();
        const GLuint p = textures->programId();
        glUniform1i(glGetUniformLocation(p, "curveTexture"), 1);
        glUniform1f(glGetUniformLocation(p, "width"), 80.0f);
        glUniform1f(glGetUniformLocation(p, "height"), 60.0f);
        r->bufferSecondTexture()->bindToTextureUnit(GL_TEXTURE1);
        drawTexturedQuad(p, from, 80, 60);
        return into.read();
    };
    const ImagePtr once = pass(source, first);
    const ImagePtr twice = pass(first.texture(), second);
    glDeleteTextures(1, &source);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_TRUE(imagesNear(*twice, *out, 1));
    EXPECT_GT(meanDifference(*once, *twice), 0.5);
    EXPECT_GT(meanDifference(*picture, *once), 1.0);
}

}  // namespace
}  // namespace vl::test
