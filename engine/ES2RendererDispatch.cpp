// The effect dispatch: a mode name becomes the current effect through the table the effects install.

#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
#include "engine/Effect.h"
#include "engine/EffectRegistry.h"
#include "engine/WrapManager.h"
#include "platform/base/Log.h"
#include "platform/gl/GLContext.h"

namespace vl {

void ES2Renderer::setEffect(std::optional<std::string_view> name, View* parent) { loadShaders(name, parent); }

// Switches effects in a fixed order: leftovers of the old one are cleared, the row is looked up,
// the new effect is made, its extra is set up, and only then is it bound and drawn. Answers true
// even when no effect could be made; m_program is then null and nothing is drawn.
bool ES2Renderer::loadShaders(std::optional<std::string_view> name, View* parent) {
    m_context->makeCurrent();
    // Prologue: undo what the previous effect left in the engine.
    setBufferSecondTexture("trans.png", false);
    // Starts true and is cleared only by a row without an overlay, so a name of no row also takes
    // the overlay path below.
    shouldShowSpinner = true;
    if (isWarping) {
        isWarping = false;
        wrap->rubber_init(1.0f, 1.0f, divisions, divisions);
    }
    removeHatch();
    if (isCroping) {
        if (parentView_) parentView_->cancelCroped();
        isCroping = false;
    }

    const EffectRow* row = EffectRegistry::find(name.value_or("INPUT"));
    // Replaces the trans.png set above, which stays bound for a row without an image of its own,
    // so the previous effect's second texture does not carry over.
    if (row && row->auxImage) setBufferSecondTexture(row->auxImage, row->tiled);
    if (row && row->extra == EffectExtra::Hatch) useHatch();
    m_program.reset();  // the old effect's controls and program go first
    if (row && !row->overlay) shouldShowSpinner = false;
    if (row && row->make)
        m_program = row->make();
    else
        m_program = EffectRegistry::makeInput();  // a name of no row
    if (!m_program) {
        logLine("Dispatch: no effect for " + std::string(name.value_or("INPUT")));
        return true;
    }

    if (row) {
        switch (row->extra) {
            case EffectExtra::Warp:
                isWarping = true;
                resetView();
                break;
            case EffectExtra::Crop:
                if (parentView_) parentView_->cropMode(workingImage_);
                isCroping = true;
                break;
            case EffectExtra::Match:
                // The effect hands its chosen photo back through setSecondImage, which starts the
                // worker.
                m_program->setDelegate(this);
                break;
            case EffectExtra::None:
            case EffectExtra::Hatch:
                break;
        }
    }

    // Tail.
    m_program->bindUniforms(parent);
    m_program->setDefaults(imageWidth, imageHeight);
    m_program->setRenderer(this);
    // The first render presents the last composite with the overlay flag up before the passes run;
    // the flag is down again for the second pair.
    if (shouldShowSpinner) {
        showSpinnerRender = true;
        render();
        renderImage(false);
        showSpinnerRender = false;
        render();
        renderImage(false);
    } else {
        renderImage(false);
    }
    return true;
}

}  // namespace vl
