// The renderer's drawing: effect passes, the composite, the screen pass and the brush dab.

#include <GLES2/gl2.h>

#include <cmath>
#include <utility>

#include "engine/ES2Renderer.h"
#include "engine/Effect.h"
#include "engine/FrameBufferUtils.h"
#include "engine/GLTexture.h"
#include "engine/MaskLinks.h"
#include "engine/Matrix4.h"
#include "engine/MultiProgram.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLLayer.h"

namespace vl {

namespace {

mat4 scaleThenTranslate(float sx, float sy, float tx, float ty) {
    return mat4::Scale(sx, sy, 0) * mat4::Translate(tx, ty, 0);
}

mat4 ortho(float width, float height) { return mat4::Orto(0, width, 0, height, 0.01f, 10.0f); }

void bindTexture(const std::shared_ptr<GLTexture>& texture, int unit) {
    if (texture) texture->bindToTextureUnit(GL_TEXTURE0 + unit);
}

// Before the first picture the offscreen target is 0 x 0: its passes draw nothing.
bool hasPicture() { return imageWidth > 0 && imageHeight > 0; }

void setMatrices(MultiProgram& program, const mat4& modelview, const mat4& projection) {
    program.setUniform("Projection", projection);
    program.setUniform("Modelview", modelview);
}

void clearTarget() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

void ES2Renderer::drawElements() {
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    glDrawElements(GL_TRIANGLES, numIndicies, GL_UNSIGNED_SHORT, nullptr);
}

void ES2Renderer::beginOffscreen(const GLTexture* target, bool clear) {
    FrameBufferUtils::Set(m_snapshotFrameBuffer);
    FrameBufferUtils::UseTexture(target ? static_cast<int>(target->textureName()) : 0);
    if (clear) clearTarget();
}

void ES2Renderer::drawOffscreen(MultiProgram& p, const mat4& modelview) {
    p.setUniform("heroTexture", 0);
    setMatrices(p, modelview, ortho(static_cast<float>(imageWidth), static_cast<float>(imageHeight)));
    drawElements();
}

void ES2Renderer::renderImage(bool final) {
    if (final) {
        renderOpacity(true);
        return;
    }
    renderPasses();
    renderOpacity(false);
}

int ES2Renderer::renderPasses() {
    const float n = m_program ? m_program->getTotalPasses() : 1.0f;
    const int passes = n > 1.0f ? static_cast<int>(n) : 1;
    for (int k = 1; k <= passes; ++k) renderDouble(false, k);
    return passes;
}

void ES2Renderer::renderDouble(bool /*flag*/, int pass) {
    if (!m_program) return;
    m_context->makeCurrent();
    if (isWarping)
        updateVertex();
    else
        UpdateGeometry();
    m_program->setCurrentPass(pass);
    bindTexture(bufferSecondTexture_, 1);
    if (needHatch)
        for (size_t i = 0; i < hatchTextures.size(); ++i) bindTexture(hatchTextures[i], static_cast<int>(i) + 2);
    if (m_program->programId() == 0) return;  // the result of the pass before stays
    if (!hasPicture()) return;

    // Pass 1 reads the working image into preOpacityTexture; a later pass reads the result so far and
    // draws into the other texture, which then takes preOpacityTexture's place.
    const bool first = pass <= 1;
    if (!first && !passTexture_)
        passTexture_ = GLTexture::textureWithTile(nullptr, static_cast<float>(imageWidth),
                                                  static_cast<float>(imageHeight));
    const std::shared_ptr<GLTexture>& source = first ? bufferTexture_ : preOpacityTexture_;
    const std::shared_ptr<GLTexture>& target = first ? preOpacityTexture_ : passTexture_;

    beginOffscreen(target.get(), true);
    bindTexture(source, 0);

    MultiProgram& p = *m_program;
    p.useProgram();
    p.putValues();
    // The engine's values come after the effect's own, so they win where names overlap.
    p.setUniform("curveTexture", 1);
    if (needHatch) {
        static constexpr const char* kHatchUniforms[] = {"hatchTexture1", "hatchTexture2", "hatchTexture3",
                                                         "hatchTexture4", "hatchTexture5"};
        for (int i = 0; i < 5; ++i) p.setUniform(kHatchUniforms[i], i + 2);
    }
    const float W = static_cast<float>(imageWidth), H = static_cast<float>(imageHeight);
    p.setUniform("width", W);
    p.setUniform("height", H);
    drawOffscreen(p, mat4::Scale(W, H, 0));
    FrameBufferUtils::Unbind(m_snapshotFrameBuffer);
    if (!first) std::swap(preOpacityTexture_, passTexture_);
}

GLTexture* ES2Renderer::brushMaskTexture() const {
    BrushMaskModel* brush = brushMaskManagerView_ ? brushMaskManagerView_->brushMaskManager() : nullptr;
    return brush ? brush->maskTexture() : nullptr;
}

CompositeState ES2Renderer::compositeState(bool final) const {
    CompositeState c;
    c.opacity = m_program ? m_program->getOpacity() : 0.0f;
    // The brush mode before the brush panel has a mask takes the shapes: it would sample nothing.
    if (usingBrushmasking == 1.0f && brushMaskTexture()) {
        c.limit = CompositeState::Limit::Brush;
        c.invertBrush = brushMaskManagerView_->modeMask();
        return c;
    }
    ShapeMaskModel* shapes = maskManagerView_ ? maskManagerView_->maskManager() : nullptr;
    if (!shapes) return c;
    float* block = c.maskData.Pointer();
    c.selectedMask = static_cast<float>(shapes->getMasks(block));
    // With no mask there is nothing to limit the effect or to outline: the plain mix.
    if (block[2] < 0 && block[6] < 0 && block[10] < 0 && block[14] < 0) return c;
    c.limit = CompositeState::Limit::Shapes;
    c.invertShapes = maskManagerView_->modeMask();
    c.drawMask = maskManagerView_->showMask() && !final;  // outlines never reach a read-back
    return c;
}

void ES2Renderer::drawComposite(const CompositeState& c, const mat4& modelview, const mat4& projection) {
    GLTexture* brushMask = c.limit == CompositeState::Limit::Brush ? brushMaskTexture() : nullptr;
    const bool limited = brushMask || c.limit == CompositeState::Limit::Shapes;
    if (!limited && (c.opacity <= 0.0f || c.opacity >= 1.0f)) {
        // The mix at an end is one of the two pictures as it is: drawn with one texture read instead of two.
        non_program->useProgram();
        bindTexture(c.opacity >= 1.0f ? preOpacityTexture_ : bufferTexture_, 0);
        non_program->setUniform("heroTexture", 0);
        setMatrices(*non_program, modelview, projection);
        drawElements();
        return;
    }
    // Without a limit the plain mix gives the same pixels without paying for the mask arithmetic.
    MultiProgram& p = limited || plainBlendProgram_->programId() == 0 ? *blend_program : *plainBlendProgram_;
    bindTexture(bufferTexture_, 0);
    bindTexture(preOpacityTexture_, 1);
    p.useProgram();
    p.putValues();
    p.setUniform("heroTexture", 0);
    p.setUniform("curveTexture", 1);
    p.setUniform("opacity", c.opacity);
    if (&p == blend_program.get()) {
        if (brushMask) {
            brushMask->bindToTextureUnit(GL_TEXTURE2);
            p.setUniform("maskTexture", 2);
        }
        p.setUniform("useBrush", brushMask ? 1.0f : 0.0f);
        p.setUniform("invertBrush", c.invertBrush ? 1.0f : 0.0f);
        p.setUniform("drawMask", c.drawMask ? 1.0f : 0.0f);
        p.setUniform("ratio", static_cast<float>(imageHeight) / static_cast<float>(imageWidth));
        p.setUniform("invert", c.invertShapes ? 1.0f : 0.0f);
        p.setUniform("maskData", c.maskData);
        p.setUniform("selectedMask", c.selectedMask);
    }
    setMatrices(p, modelview, projection);
    drawElements();
}

void ES2Renderer::renderOpacity(bool final) {
    m_context->makeCurrent();
    composite_ = compositeState(final);
    // On screen the screen pass draws the composite at the screen's size; only a final render, whose pixels
    // leave the GPU, composites the whole image.
    if (final) bufferUIImage = renderComposite();
    render();
}

ImagePtr ES2Renderer::renderComposite() {
    if (!hasPicture()) return nullptr;  // nothing to read back
    m_context->makeCurrent();
    UpdateGeometry();
    beginOffscreen(presentTexture_.get(), true);
    const float W = static_cast<float>(imageWidth), H = static_cast<float>(imageHeight);
    drawComposite(composite_, mat4::Scale(W, H, 0), ortho(W, H));
    ImagePtr composite = FrameBufferUtils::CreateImageFromFramebuffer(imageWidth, imageHeight);
    FrameBufferUtils::Unbind(m_snapshotFrameBuffer);
    return composite;
}

void ES2Renderer::render() {
    if (!layer_ || m_backingWidth <= 0 || m_backingHeight <= 0) return;  // no screen buffer to draw into
    m_context->makeCurrent();
    UpdateGeometry();
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, viewWidth * retina, viewHeight * retina);
    clearTarget();

    const float vw = static_cast<float>(viewWidth), vh = static_cast<float>(viewHeight);
    const mat4 projection = ortho(vw, vh);
    if (hasPicture()) {
        // The last composite's mix of the working image and the effect's result, drawn straight at the
        // screen's resolution through the zoom and the pan.
        const float s = zoomInView / zoomImage;
        const float w = static_cast<float>(imageWidth) / s, h = static_cast<float>(imageHeight) / s;
        drawComposite(composite_, scaleThenTranslate(w, h, (vw - w) / 2 + xImage, (vh - h) / 2 - yImage),
                      projection);
    }

    MultiProgram& p = *non_program;
    p.useProgram();
    bindTexture(spinTexture_, 0);
    if (showSpinnerRender) {
        const float ox = static_cast<float>((viewWidth - 200) / 2);
        const float oy = (vh - 160) / 2;
        setMatrices(p, scaleThenTranslate(200, 160, ox, oy), projection);
        drawElements();
    }
    glBindRenderbuffer(GL_RENDERBUFFER, renderBuffer);
    m_context->presentRenderbuffer(*layer_);
}

void ES2Renderer::renderMask() {
    m_context->makeCurrent();
    BrushMaskModel* brush = brushMaskManagerView_ ? brushMaskManagerView_->brushMaskManager() : nullptr;
    GLTexture* mask = brush ? brush->maskTexture() : nullptr;
    if (mask && hasPicture()) {
        UpdateGeometry();
        beginOffscreen(mask, false);  // not cleared: dabs accumulate
        if (GLTexture* dab = brush->brushTexture()) dab->bindToTextureUnit(GL_TEXTURE0);
        MultiProgram& p = *non_program;
        p.useProgram();
        p.putValues();
        const float W = static_cast<float>(imageWidth), H = static_cast<float>(imageHeight);
        p.setUniform("width", W);
        p.setUniform("height", H);
        // The brush point mapped through the fitted view (zoom 1, no pan), which is what the screen shows
        // once the dab is drawn; the dab, b x b image pixels, is centred on it.
        const float z = zoomInView, b = brush->brushSize();
        const float cx = (maskX - (static_cast<float>(viewWidth) - W / z) / 2) * z;
        const float cy = (H / z - maskY + (static_cast<float>(viewHeight) - H / z) / 2) * z;
        drawOffscreen(p, scaleThenTranslate(b, b, cx - b / 2, cy - b / 2));
        FrameBufferUtils::Unbind(m_snapshotFrameBuffer);
    }
    resetView();
    render();
}

ImagePtr ES2Renderer::renderToUIImage(const ImagePtr& image, MultiProgram& program) {
    if (!image || !hasPicture()) return nullptr;
    m_context->makeCurrent();
    const std::shared_ptr<GLTexture> source = GLTexture::textureWithImage(image);
    const std::shared_ptr<GLTexture> target = GLTexture::textureWithImage(image);
    UpdateGeometry();
    beginOffscreen(target.get(), true);
    source->bindToTextureUnit(GL_TEXTURE0);
    program.useProgram();
    const float W = static_cast<float>(imageWidth), H = static_cast<float>(imageHeight);
    program.setUniform("width", W);
    program.setUniform("height", H);
    drawOffscreen(program, mat4::Scale(W, H, 0));
    ImagePtr result = FrameBufferUtils::CreateImageFromFramebuffer(imageWidth, imageHeight);
    FrameBufferUtils::Unbind(m_snapshotFrameBuffer);
    return result;
}

ImagePtr ES2Renderer::whiteImage(const ImagePtr& image) {
    if (!image) return nullptr;
    const int w = image->pixelWidth(), h = image->pixelHeight();
    return Image::create(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0), image->scale(),
                         image->orientation());
}

}  // namespace vl
