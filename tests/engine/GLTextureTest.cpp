#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/FrameBufferUtils.h"
#include "engine/GLTexture.h"
#include "engine/MultiProgram.h"
#include "platform/graphics/Orientation.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

using test::Rgba;

class GLTextureTest : public test::GLTest {};

// The texture's rows as stored, t = 0 first, by reading it through a frame buffer.
std::vector<uint8_t> textureRows(const GLTexture& texture, int w, int h) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.textureName(), 0);
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return rows;
}

// The engine's path: a texture drawn 1:1 by "no_effect" into an image-sized frame buffer, read back.
ImagePtr drawnAndReadBack(const ImagePtr& image, bool blend) {
    const int w = image->pixelWidth(), h = image->pixelHeight();
    auto texture = GLTexture::textureWithImage(image);
    MultiProgram program;
    program.loadWithShaderName("no_effect");
    EXPECT_NE(program.programId(), 0u);
    FrameBuffer buffer;
    FrameBufferUtils::Create(buffer, w, h);
    FrameBufferUtils::UseRenderBuffer(buffer);
    FrameBufferUtils::Set(buffer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    program.useProgram();
    test::drawTexturedQuad(program.programId(), texture->textureName(), w, h, blend);
    ImagePtr result = FrameBufferUtils::CreateImageFromFramebuffer(w, h);
    FrameBufferUtils::Destroy(buffer);
    FrameBufferUtils::Unbind(buffer);
    return result;
}

TEST_F(GLTextureTest, ImageIsStoredBottomRowFirstAndComesBackUnchanged) {
    const Rgba rows[2][3] = {{{255, 0, 0, 255}, {200, 10, 0, 255}, {150, 20, 0, 255}},
                             {{0, 0, 255, 255}, {0, 60, 200, 255}, {0, 90, 150, 255}}};
    auto image = test::makeImage(3, 2, [&](int x, int y) { return rows[y][x]; });
    auto texture = GLTexture::textureWithImage(image);
    ASSERT_NE(texture->textureName(), 0u);
    auto stored = textureRows(*texture, 3, 2);
    EXPECT_EQ(0, std::memcmp(stored.data(), image->pixel(0, 1), 12)) << "t = 0 holds the bottom row";
    EXPECT_EQ(0, std::memcmp(stored.data() + 12, image->pixel(0, 0), 12));

    ImagePtr back = drawnAndReadBack(image, false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->scale(), 1.0);
    EXPECT_TRUE(test::imagesNear(*image, *back));
}

// Rows stored bottom first (flagged as a vertical flip) make the same texture as the upright image, scaled or not.
TEST_F(GLTextureTest, AnImageStoredBottomRowFirstMakesTheTextureOfItsUprightPicture) {
    auto upright = test::makeImage(3, 2, [](int x, int y) { return Rgba{uint8_t(x * 80), uint8_t(y * 200), 7, 255}; });
    std::vector<uint8_t> bottomFirst;
    for (int y = 1; y >= 0; --y) bottomFirst.insert(bottomFirst.end(), upright->pixel(0, y), upright->pixel(0, y) + 12);
    auto flipped = Image::create(3, 2, bottomFirst, 1.0, ImageOrientation::DownMirrored);
    EXPECT_EQ(textureRows(*GLTexture::textureWithImage(flipped), 3, 2),
              textureRows(*GLTexture::textureWithImage(upright), 3, 2));

    auto big = test::makeImage(4, 4, [](int x, int y) { return Rgba{uint8_t(x * 60), uint8_t(y * 60), 0, 255}; });
    auto bigFlipped = applyOrientation(*big->withOrientation(ImageOrientation::DownMirrored))
                          ->withOrientation(ImageOrientation::DownMirrored);
    EXPECT_EQ(textureRows(*GLTexture::textureWithImage(bigFlipped->withScale(2.0)), 2, 2),
              textureRows(*GLTexture::textureWithImage(big->withScale(2.0)), 2, 2));
}

// Premultiplied colour is returned as stored, not scaled by alpha a second time; blending over transparent black
// as the engine does changes nothing either.
TEST_F(GLTextureTest, TranslucentPixelsSurviveTheReadBack) {
    auto image = test::makeImage(2, 2, [](int x, int y) {
        const Rgba cells[4] = {{40, 20, 10, 128}, {0, 0, 0, 0}, {255, 255, 255, 255}, {3, 2, 1, 4}};
        return cells[y * 2 + x];
    });
    EXPECT_TRUE(test::imagesNear(*image, *drawnAndReadBack(image, false)));
    EXPECT_TRUE(test::imagesNear(*image, *drawnAndReadBack(image, true)));
}

// A tile whose pixel (x, y) encodes x and y, laid over areas larger and smaller than itself.
TEST_F(GLTextureTest, TilesStartBottomLeftAndAreCutAtTheRightAndTop) {
    auto tile = test::makeImage(100, 100, [](int x, int y) {
        return Rgba{static_cast<uint8_t>(2 * x), static_cast<uint8_t>(2 * y), 77, 255};
    });
    struct Case { int w, h; };
    for (Case c : {Case{250, 150}, Case{60, 40}, Case{100, 100}}) {
        auto texture = GLTexture::textureWithTile(tile, c.w + 0.7f, c.h + 0.2f);  // sizes are truncated
        auto stored = textureRows(*texture, c.w, c.h);
        // Stored row r (t = r) is the area's row r from the top; the copies stand on the bottom edge, so that row
        // shows tile row (r - h) mod 100, upright.
        int wrong = 0;
        for (int r = 0; r < c.h; ++r)
            for (int x = 0; x < c.w; ++x) {
                const int tileRow = ((r - c.h) % 100 + 100) % 100;
                if (std::memcmp(&stored[(static_cast<size_t>(r) * c.w + x) * 4], tile->pixel(x % 100, tileRow), 4))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.w << " x " << c.h;
    }
}

// An image at scale 2 makes a texture of its size in points, drawn flipped like any other; tiles likewise.
TEST_F(GLTextureTest, ScaledImagesAreDrawnAtTheirSizeInPoints) {
    auto pixels = test::makeImage(4, 4, [](int x, int y) {
        return y < 2 ? (x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}) : Rgba{0, 255, 0, 255};
    });
    auto image = pixels->withScale(2.0);
    auto texture = GLTexture::textureWithImage(image);
    auto expected = test::makeImage(2, 2, [](int x, int y) {  // t = 0 first: the bottom (green) row
        return y == 0 ? Rgba{0, 255, 0, 255} : (x == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
    });
    auto stored = textureRows(*texture, 2, 2);
    EXPECT_TRUE(test::imagesNear(*expected, *Image::create(2, 2, stored), 8));

    auto tiled = GLTexture::textureWithTile(image, 4, 3);  // 2 x 2 point copies from the bottom left
    auto tiledRows = textureRows(*tiled, 4, 3);
    // Row 0 (the area's top) is the bottom row of the cut-off upper copy: green.
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(tiledRows[x * 4 + 1], 255, 8) << x;
}

TEST_F(GLTextureTest, Tile2IsThePlainImageTexture) {
    auto image = test::makeImage(5, 3, [](int x, int y) { return Rgba{uint8_t(x * 50), uint8_t(y * 80), 9, 255}; });
    auto plain = GLTexture::textureWithImage(image);
    auto tile2 = GLTexture::initWithTile2(image, 640, 2);
    EXPECT_EQ(textureRows(*plain, 5, 3), textureRows(*tile2, 5, 3));
}

TEST_F(GLTextureTest, BindsToTheUnitEnumerantAndRejectsAPlainNumber) {
    auto texture = GLTexture::textureWithImage(test::solidImage(1, 1, {1, 2, 3, 255}));
    texture->bindToTextureUnit(GL_TEXTURE0 + 1);
    GLint active = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(active, GL_TEXTURE0 + 1);
    EXPECT_EQ(static_cast<GLuint>(bound), texture->textureName());
    texture->bindToTextureUnit(1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM));
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(GLTextureTest, NullImageGivesAnEmptyTextureAndDestructionDeletesIt) {
    GLuint name = 0;
    {
        GLTexture texture(nullptr);
        name = texture.textureName();
        EXPECT_NE(name, 0u);
        EXPECT_TRUE(glIsTexture(name));
    }
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GLTextureTest, FrameBufferRecordKeepsItsNamesAfterDestroy) {
    FrameBuffer buffer;
    FrameBufferUtils::Create(buffer, 8, 4);
    FrameBufferUtils::UseRenderBuffer(buffer);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint viewport[4] = {};
    FrameBufferUtils::Set(buffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 8);
    EXPECT_EQ(viewport[3], 4);
    const FrameBuffer before = buffer;
    FrameBufferUtils::Destroy(buffer);
    FrameBufferUtils::Unbind(buffer);
    EXPECT_FALSE(glIsFramebuffer(before.m_frameBufferHandle));
    EXPECT_EQ(buffer.m_frameBufferHandle, before.m_frameBufferHandle);
    EXPECT_EQ(buffer.m_width, 8);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
}

}  // namespace
}  // namespace vl
