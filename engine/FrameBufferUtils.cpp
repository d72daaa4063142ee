/*
 * Sets up offscreen targets and reads their pixels back as images. The functions share the GL
 * binding: Create or Set binds a frame buffer, and the attaching and reading calls then act on
 * whichever one is bound. A read-back therefore has to come before Unbind.
 */
#include "engine/FrameBufferUtils.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

#include "platform/base/Log.h"

namespace vl::FrameBufferUtils {

void Create(FrameBuffer& buffer, int width, int height) {
    buffer.m_width = width;
    buffer.m_height = height;
    glGenFramebuffers(1, &buffer.m_frameBufferHandle);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.m_frameBufferHandle);
}

void Set(FrameBuffer& buffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.m_frameBufferHandle);
    glViewport(0, 0, buffer.m_width, buffer.m_height);
}

void UseRenderBuffer(FrameBuffer& buffer) {
    glGenRenderbuffers(1, &buffer.m_colorBufferHandle);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.m_colorBufferHandle);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, buffer.m_width, buffer.m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.m_colorBufferHandle);
}

// Name 0 detaches the colour attachment.
void UseTexture(int textureName) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(textureName), 0);
}

// GL ignores name 0 here, so a record that never had a render buffer can be passed too.
void Destroy(FrameBuffer& buffer) {
    glDeleteFramebuffers(1, &buffer.m_frameBufferHandle);
    glDeleteRenderbuffers(1, &buffer.m_colorBufferHandle);
}

void Unbind(const FrameBuffer& /*buffer*/) { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

ImagePtr CreateImageFromFramebuffer(int width, int height) {
    if (width <= 0 || height <= 0) {
        logLine("Frame buffer read-back of an empty size " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomFirst(row * height);
    // Four-byte pixels keep each row a multiple of 4, so no padding is added: width 3 gives 12
    // bytes, matching row.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    // The bytes are premultiplied already, as the image wants them: only the row order changes.
    std::vector<uint8_t> topFirst(bottomFirst.size());
    // GL returns the bottom row first; with height 3, rows 0, 1, 2 take source rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topFirst[static_cast<size_t>(y) * row], &bottomFirst[static_cast<size_t>(height - 1 - y) * row],
                    row);
    ImagePtr image = Image::create(width, height, std::move(topFirst));
    if (!image) logLine("Frame buffer read-back of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels could not be allocated");
    return image;
}

}  // namespace vl::FrameBufferUtils
