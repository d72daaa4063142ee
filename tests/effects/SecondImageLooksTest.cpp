// Every preset of BLEND, TEXTURES and GLASS rendered once over a small photo: each changes the photo and
// differs from its siblings (but for the modes the table defines twice); and the programs' ends stay finite and
// in range in a float target, whatever the slider.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "SecondImageTest.h"
#include "effects/Blend.h"
#include "effects/LuTextures.h"
#include "effects/Match.h"
#include "effects/PresetLists.h"
#include "effects/Refract.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"

namespace vl::test {
namespace {

ImagePtr fixture(const char* name, int w, int h) {
    ImagePtr photo = ImageDecoder::decodeFile(std::string(VISTELUNE_FIXTURES_DIR) + "/" + name);
    return photo ? resizeImage(*photo, w, h) : nullptr;
}

class SecondImageLooksTest : public SecondImageTest {
protected:
    void SetUp() override {
        SecondImageTest::SetUp();
        photo = fixture("coffee.png", 96, 72);
        ASSERT_TRUE(photo);
        r->openImage(photo, true);
    }
    // Each look changes the photo and differs from every other but the pairs allowed to be alike.
    void expectDistinct(const std::vector<ImagePtr>& looks, const std::vector<std::string>& names,
                        const std::vector<std::pair<int, int>>& alike = {}) {
        for (size_t i = 0; i < looks.size(); ++i) {
            ASSERT_TRUE(looks[i]) << names[i];
            EXPECT_GT(meanDifference(*photo, *looks[i]), 2.0) << names[i] << " leaves the photo as it was";
            for (size_t j = 0; j < i; ++j) {
                const bool same = std::find(alike.begin(), alike.end(), std::pair{int(j), int(i)}) != alike.end();
                const double apart = meanDifference(*looks[j], *looks[i]);
                EXPECT_EQ(same, apart < 0.5) << names[j] << " / " << names[i] << ": " << apart << " steps apart";
            }
        }
    }

    ImagePtr photo;
};

TEST_F(SecondImageLooksTest, EveryBlendModeIsItsOwnLookOfTheTwoPhotos) {
    r->setEffect("BLEND", bar.get());
    auto* blend = dynamic_cast<Blend*>(r->currentEffect());
    ASSERT_NE(blend, nullptr);
    r->setBufferSecondTexture2(fixture("chelsea.png", 96, 72), false);
    std::vector<ImagePtr> looks;
    for (int row = 0; row < 25; ++row) {
        blend->modePicked(std::to_string(row));
        looks.push_back(shown());
    }
    // LinearDodge is Add and LinearBurn is Substract, by the table.
    expectDistinct(looks, PresetLists::blendNames(), {{7, 16}, {8, 17}});
}

TEST_F(SecondImageLooksTest, EveryTextureAndGlassIsItsOwnLook) {
    for (const char* name : {"TEXTURES", "GLASS"}) {
        SCOPED_TRACE(name);
        r->setEffect(name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        const std::vector<std::string> files = PresetLists::filesFor(effect->presetListName());
        ASSERT_FALSE(files.empty());
        std::vector<ImagePtr> looks;
        for (const std::string& file : files) {
            effect->texturePicked(file);
            looks.push_back(shown());
        }
        expectDistinct(looks, files);
    }
}

// The raw floats each program writes at its slider ends (MATCH over a transfer result far from the photo,
// BLEND's dividing modes at the inputs' ends) are finite and within 0 to 1.
TEST_F(SecondImageLooksTest, ProgramsStayFiniteAndInRangeAtTheirSlidersEnds) {
    const ImagePtr ends = makeImage(16, 16, [](int x, int y) {
        const uint8_t v[4] = {0, 1, 254, 255};
        return Rgba{v[x % 4], v[y % 4], v[(x / 4 + y) % 4], 255};
    });
    const ImagePtr far = makeImage(96, 72, [&](int x, int y) {
        const uint8_t* p = photo->pixel(x, y);
        return Rgba{uint8_t(255 - p[1]), uint8_t(255 - p[2]), p[0], 255};
    });
    struct Case {
        const char* name;
        std::vector<int> rows;       // BLEND's modes; none for the others
        const char* texture;         // for TEXTURES and GLASS
        std::vector<double> features;
    };
    const Case cases[] = {
        {"MATCH", {}, nullptr, {-1, 0, 0.5, 1}},
        {"BLEND", {14, 15, 19, 21, 22, 23}, nullptr, {0, 1}},
        {"TEXTURES", {}, "Texture0207.jpg", {-1, 1}},
        {"GLASS", {}, "r20.jpg", {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->setEffect(c.name, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        const bool blend = !c.rows.empty();
        const ImagePtr picture = blend ? ends : photo;
        ImagePtr second = blend ? ends : far;
        if (c.texture) {
            effect->texturePicked(c.texture);
            second = nullptr;
        }
        const std::vector<int> rows = blend ? c.rows : std::vector<int>{0};
        for (int row : rows) {
            if (blend) effect->modePicked(std::to_string(row));
            for (double feature : c.features) {
                SCOPED_TRACE("row " + std::to_string(row) + " Feature " + std::to_string(feature));
                effect->setSliderValue(effect->radiusSlider(), feature);
                const int w = picture->pixelWidth(), h = picture->pixelHeight();
                GLuint hero = uploadTexture(*picture);
                GLuint layer = second ? uploadTexture(*second) : r->bufferSecondTexture()->textureName();
                const std::vector<float> v = drawFloat(w, h, [&] {
                    effect->useProgram();
                    effect->putValues();
                    const GLuint p = effect->programId();
                    glUniform1i(glGetUniformLocation(p, "curveTexture"), 1);
                    glUniform1f(glGetUniformLocation(p, "width"), float(w));
                    glUniform1f(glGetUniformLocation(p, "height"), float(h));
                    glActiveTexture(GL_TEXTURE1);
                    glBindTexture(GL_TEXTURE_2D, layer);
                    drawTexturedQuad(p, hero, w, h);
                    glActiveTexture(GL_TEXTURE0);
                    return p != 0;
                });
                glDeleteTextures(1, &hero);
                if (second) glDeleteTextures(1, &layer);
                ASSERT_EQ(v.size(), size_t(w) * h * 4);
                size_t bad = 0;
                for (float f : v) bad += !(std::isfinite(f) && f >= 0.0f && f <= 1.0f);
                EXPECT_EQ(bad, 0u);
            }
        }
    }
}

}  // namespace
}  // namespace vl::test
