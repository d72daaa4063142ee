#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CompositeModel.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

// Not square, so that a circle that is round on the picture spans fewer texture units vertically.
constexpr int W = 64;
constexpr int H = 48;

class BlendShaderTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        program_ = buildProgram(bundleText("OruTextureShader", "vsh"), bundleText("blend", "fsh"));
        ASSERT_NE(program_, 0u);
        working_ = makeImage(W, H, [](int x, int y) {
            return Rgba{uint8_t(x * 4), uint8_t(y * 5), 200, 255};
        });
        // Partly transparent too: the mix must stay premultiplied.
        effect_ = makeImage(W, H, [](int x, int y) {
            const uint8_t a = y < H / 4 ? 128 : 255;
            return Rgba{uint8_t(std::min<int>(a, 255 - x * 3)), uint8_t(std::min<int>(a, 40 + y)), 10, a};
        });
    }
    void TearDown() override {
        glDeleteProgram(program_);
        GLTest::TearDown();
    }

    // Draws working (unit 0) and effect (unit 1), with the painted mask on unit 2 when given, as the composite does.
    ImagePtr draw(const CompositeUniforms& u, const Image* brushMask = nullptr) {
        return drawImages(u, *working_, *effect_, brushMask);
    }

    ImagePtr drawImages(const CompositeUniforms& u, const Image& working, const Image& effect,
                        const Image* brushMask) {
        std::vector<GLuint> textures = {uploadTexture(working), uploadTexture(effect)};
        if (brushMask) textures.push_back(uploadTexture(*brushMask));
        OffscreenTarget target(W, H);
        target.bind();
        glUseProgram(program_);
        glUniform1i(glGetUniformLocation(program_, "curveTexture"), 1);
        glUniform1i(glGetUniformLocation(program_, "maskTexture"), 2);
        glUniform1f(glGetUniformLocation(program_, "width"), float(W));
        glUniform1f(glGetUniformLocation(program_, "height"), float(H));
        glUniform1f(glGetUniformLocation(program_, "opacity"), u.opacity);
        glUniform1f(glGetUniformLocation(program_, "useBrush"), u.useBrush);
        glUniform1f(glGetUniformLocation(program_, "invertBrush"), u.invertBrush);
        glUniform1f(glGetUniformLocation(program_, "drawMask"), u.drawMask);
        glUniform1f(glGetUniformLocation(program_, "ratio"), u.ratio);
        glUniform1f(glGetUniformLocation(program_, "invert"), u.invert);
        glUniformMatrix4fv(glGetUniformLocation(program_, "maskData"), 1, GL_FALSE, u.maskData.data());
        glUniform1f(glGetUniformLocation(program_, "selectedMask"), u.selectedMask);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        if (brushMask) {
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, textures[2]);
        }
        drawTexturedQuad(program_, textures[0], W, H, true);
        ImagePtr result = target.read();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteTextures(GLsizei(textures.size()), textures.data());
        return result;
    }

    static CompositeUniforms shapes() {
        CompositeUniforms u;
        u.ratio = float(H) / float(W);
        return u;
    }

    GLuint program_ = 0;
    ImagePtr working_, effect_;
};

TEST_F(BlendShaderTest, ShapeMasksMatchTheModel) {
    struct Case {
        std::string name;
        CompositeUniforms u;
    };
    std::vector<Case> cases;
    {
        CompositeUniforms u = shapes();
        cases.push_back({"no masks, opacity 1", u});
        u.opacity = 0.0f;
        cases.push_back({"no masks, opacity 0", u});
        u.opacity = 0.4f;
        u.invert = 1.0f;
        cases.push_back({"no masks, inverted, opacity 0.4", u});
    }
    {
        CompositeUniforms u = shapes();
        u.mask(0, 0.3f, 0.6f, 0.25f, 0.5f);
        u.selectedMask = 0.0f;
        cases.push_back({"one mask", u});
        u.opacity = 0.0f;
        cases.push_back({"one mask, opacity 0", u});
    }
    {
        CompositeUniforms u = shapes();
        u.mask(0, 0.35f, 0.5f, 0.2f, 0.6f).mask(1, 0.6f, 0.45f, 0.3f, 1.0f);  // feathers overlapping
        u.opacity = 0.8f;
        u.selectedMask = 1.0f;
        cases.push_back({"two masks", u});
        u.invert = 1.0f;
        cases.push_back({"two masks, inverted", u});
        u.invert = 0.0f;
        u.mask(2, 0.2f, 0.2f, 0.15f, 0.0f);
        cases.push_back({"three masks, one hard-edged", u});
    }
    {
        CompositeUniforms u = shapes();
        u.mask(0, -0.1f, 1.05f, 0.4f, 0.3f);  // centre outside the picture still counts
        cases.push_back({"mask beyond the corner", u});
    }
    for (const Case& c : cases) {
        ImagePtr drawn = draw(c.u);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(imagesNear(*compositeImage(c.u, *working_, *effect_), *drawn, 2)) << c.name;
    }
    // The model's two ends are the inputs themselves.
    EXPECT_TRUE(imagesNear(*effect_, *draw(shapes()), 2));
    CompositeUniforms none = shapes();
    none.opacity = 0.0f;
    EXPECT_TRUE(imagesNear(*working_, *draw(none), 2));
}

// A hard-edged circle of radius 0.25 at the centre spans a quarter of the width either way: 16 pixels, also
// vertically although the picture is only 48 high.
TEST_F(BlendShaderTest, CirclesAreRoundOnThePicture) {
    ImagePtr black = solidImage(W, H, {0, 0, 0, 255});
    ImagePtr white = solidImage(W, H, {255, 255, 255, 255});
    CompositeUniforms u = shapes();
    u.mask(0, 0.5f, 0.5f, 0.25f, 0.0f);
    ImagePtr drawn = drawImages(u, *black, *white, nullptr);
    int across = 0, down = 0;
    for (int x = 0; x < W; ++x) across += drawn->pixel(x, H / 2)[0] > 128;
    for (int y = 0; y < H; ++y) down += drawn->pixel(W / 2, y)[0] > 128;
    EXPECT_EQ(across, 32);
    EXPECT_EQ(down, 32);
}

TEST_F(BlendShaderTest, OutlinesOnlyWhileDrawMaskIsOne) {
    CompositeUniforms u = shapes();
    u.mask(0, 0.3f, 0.5f, 0.2f, 0.5f).mask(1, 0.7f, 0.5f, 0.2f, 0.5f);
    u.selectedMask = 1.0f;
    ImagePtr plain = draw(u);
    u.drawMask = 1.0f;
    ImagePtr outlined = draw(u);
    EXPECT_TRUE(imagesNear(*compositeImage(u, *working_, *effect_), *outlined, 2));

    // The rims show: white on the left mask's rim, orange on the selected right one's.
    auto rimPixel = [&](float cx) {
        const int x = int((cx + 0.2f) * W);  // rightmost point of the rim on the centre row
        return outlined->pixel(x, H / 2);
    };
    const uint8_t* left = rimPixel(0.3f);
    const uint8_t* right = rimPixel(0.7f);
    EXPECT_GT(left[2], 180);  // blue: white, not orange
    EXPECT_EQ(right[0], 255);
    EXPECT_LT(right[2], 10);
    EXPECT_FALSE(imagesNear(*plain, *outlined, 2));

    u.drawMask = 0.0f;
    EXPECT_TRUE(imagesNear(*plain, *draw(u), 0));
}

TEST_F(BlendShaderTest, BrushMaskIgnoresTheShapes) {
    // Painted: white on the left half, fading paint on the right, one black dab over the white.
    ImagePtr paint = makeImage(W, H, [](int x, int y) {
        if (x >= 10 && x < 20 && y >= 10 && y < 20) return Rgba{0, 0, 0, 255};
        if (x < W / 2) return Rgba{255, 255, 255, 255};
        const uint8_t v = uint8_t((W - x) * 255 / (W / 2) * y / H);
        return Rgba{v, v, v, v};
    });
    CompositeUniforms u = shapes();
    u.useBrush = 1.0f;
    u.opacity = 0.9f;
    // Shape uniforms left from before must not matter.
    u.mask(0, 0.8f, 0.2f, 0.1f, 0.0f);
    u.drawMask = 1.0f;
    u.selectedMask = 0.0f;
    for (float invertBrush : {0.0f, 1.0f}) {
        u.invertBrush = invertBrush;
        ImagePtr drawn = draw(u, paint.get());
        EXPECT_TRUE(imagesNear(*compositeImage(u, *working_, *effect_, paint.get()), *drawn, 2))
            << "invertBrush " << invertBrush;
    }
    // Unpainted shows none of the effect, inverted all of it.
    ImagePtr clear = solidImage(W, H, {0, 0, 0, 0});
    u.opacity = 1.0f;
    u.invertBrush = 0.0f;
    EXPECT_TRUE(imagesNear(*working_, *draw(u, clear.get()), 2));
    u.invertBrush = 1.0f;
    EXPECT_TRUE(imagesNear(*effect_, *draw(u, clear.get()), 2));
}

}  // namespace
}  // namespace vl::test
