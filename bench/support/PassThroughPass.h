#pragma once

// The baseline every effect benchmark is measured beside: a pass-through pass over a full working image,
// ping-ponging between two textures (llvmpipe drops draws that a later opaque draw into the same target covers).
// Header-only so that any benchmark program can include it.

#include <GLES2/gl2.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/FrameBufferUtils.h"
#include "engine/GLTexture.h"
#include "engine/Matrix4.h"
#include "engine/MultiProgram.h"
#include "platform/gl/GLContext.h"

namespace vl::bench {

class PassThroughPass {
public:
    // Makes the shared context current; ok() is false when GL or the bundle's shaders are missing.
    PassThroughPass(int width, int height) : width_(width), height_(height) {
        if (!GLContext::shared()) return;
        std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < px.size(); ++i) px[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>(i * 7 % 251);
        auto picture = Image::create(width, height, std::move(px));
        textures_[0] = GLTexture::textureWithImage(picture);
        textures_[1] = GLTexture::textureWithImage(picture);
        FrameBufferUtils::Create(buffer_, width, height);
        program_.loadWithShaderName("no_effect");
        static const GLfloat quad[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
        static const GLushort indices[] = {0, 1, 2, 1, 3, 2};
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_DYNAMIC_DRAW);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    ~PassThroughPass() {
        if (buffers_[0]) glDeleteBuffers(2, buffers_);
        if (buffer_.m_frameBufferHandle) {
            FrameBufferUtils::Destroy(buffer_);
            FrameBufferUtils::Unbind(buffer_);
        }
    }

    bool ok() const { return program_.programId() != 0; }

    // One pass drawn with program (the pass-through one by default) from the current source into the other
    // texture, the way the renderer draws an effect pass; the two then swap.
    void draw(MultiProgram* program = nullptr) {
        MultiProgram& p = program ? *program : program_;
        FrameBufferUtils::Set(buffer_);
        FrameBufferUtils::UseTexture(static_cast<int>(textures_[1 - source_]->textureName()));
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        p.useProgram();
        p.putValues();
        const mat4 projection = mat4::Orto(0, float(width_), 0, float(height_), 0.01f, 10);
        const mat4 modelview = mat4::Scale(float(width_), float(height_), 1);
        p.setUniform("Projection", projection);
        p.setUniform("Modelview", modelview);
        p.setUniform("heroTexture", 0);
        textures_[source_]->bindToTextureUnit(GL_TEXTURE0);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat),
                              reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        FrameBufferUtils::Unbind(buffer_);
        source_ = 1 - source_;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    std::shared_ptr<GLTexture> textures_[2];
    FrameBuffer buffer_;
    MultiProgram program_;
    GLuint buffers_[2] = {0, 0};
    int source_ = 0;
};

}  // namespace vl::bench
