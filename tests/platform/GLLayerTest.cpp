/*
 * Checks the GL contexts and the path of a frame from a renderbuffer to a layer's image. A layer
 * sizes the storage of the bound renderbuffer, GL draws into it through a framebuffer, and
 * presenting reads the pixels back as the layer's contents and calls its callback. All of this
 * works on the current context and its bindings, so the order of the bind calls matters.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "platform/gl/GLContext.h"
#include "platform/gl/GLLayer.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

class GLLayerTest : public test::GLTest {};

TEST_F(GLLayerTest, SharedContextIsOpenGLESAndCurrent) {
    GLContext* context = GLContext::shared();
    EXPECT_EQ(GLContext::current(), context);
    EXPECT_EQ(GLContext::shared(), context);
    // `glGetString` needs a current context, which `shared()` has just provided. `rfind` with
    // position 0 can match only at the start, so this is a prefix test.
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES ", 0), 0u) << version;  // Mesa answers its highest ES version
}

TEST_F(GLLayerTest, ContextsHaveDistinctIdentifiersAndSwitch) {
    auto other = GLContext::create();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(GLContext::current(), other.get());
    // This also leaves the shared context current before `other` is destroyed at the end of the
    // test.
    GLContext* shared = GLContext::shared();  // makes itself current again
    EXPECT_EQ(GLContext::current(), shared);
    EXPECT_NE(other->identifier(), shared->identifier());
}

// The layer's storage is its bounds at its scale; present reads the frame top row first with that scale.
TEST_F(GLLayerTest, LayerPresentsTheBoundFrameUprightAtItsScale) {
    GLContext* context = GLContext::shared();
    GLLayer layer;
    layer.setBounds({3, 2});
    layer.setContentsScale(2.0);
    // 3 x 2 points at scale 2 make 6 x 4 pixels.
    EXPECT_EQ(layer.pixelWidth(), 6);
    EXPECT_EQ(layer.pixelHeight(), 4);

    GLuint framebuffer = 0, colour = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    // No renderbuffer is passed, so the one bound above receives the storage. Without storage the
    // framebuffer would not be complete.
    ASSERT_TRUE(context->renderbufferStorage(layer));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint w = 0, h = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &w);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);

    // GL's bottom row (y 0) red, the rest half-transparent green (premultiplied).
    glViewport(0, 0, 6, 4);
    glClearColor(0, 0.5f, 0, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    // `glClear` respects the scissor box, so the second clear touches only the lowest row. The
    // test is switched off again because the context is shared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 6, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    int calls = 0;
    layer.setPresentCallback([&](const ImagePtr& image) {
        ++calls;
        // The contents are already replaced when the callback runs.
        EXPECT_EQ(image, layer.contents());
    });
    EXPECT_EQ(layer.contents(), nullptr);
    ASSERT_TRUE(context->presentRenderbuffer(layer));
    EXPECT_EQ(calls, 1);
    ImagePtr frame = layer.contents();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->scale(), 2.0);
    EXPECT_EQ(frame->size(), (Size{3, 2}));
    // Images count rows from the top, so GL's row 0 becomes y 3 of 4. Half green is 127.5 of 255,
    // which may round either way, hence the tolerance of 1.
    auto expected = test::makeImage(6, 4, [](int, int y) {
        return y == 3 ? test::Rgba{255, 0, 0, 255} : test::Rgba{0, 128, 0, 128};
    });
    EXPECT_TRUE(test::imagesNear(*expected, *frame, 1));

    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &framebuffer);
}

// A new layer has no size, so both calls report failure and the contents stay null.
TEST_F(GLLayerTest, EmptyLayerGetsNoStorageAndPresentsNothing) {
    GLLayer layer;
    GLuint colour = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    EXPECT_FALSE(GLContext::shared()->renderbufferStorage(layer));
    EXPECT_FALSE(layer.present());
    EXPECT_EQ(layer.contents(), nullptr);
    glDeleteRenderbuffers(1, &colour);
}

}  // namespace
}  // namespace vl
