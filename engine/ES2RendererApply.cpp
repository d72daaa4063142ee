// Apply, share and the colour-transfer worker.
#include <atomic>

#include "engine/ColorMatchDelegate.h"
#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
#include "engine/GLTexture.h"
#include "engine/RendererLinks.h"
#include "engine/WrapManager.h"
#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"

namespace vl {
namespace {
std::atomic<ColorTransferFunction> transferFunction{nullptr};
}  // namespace

void installColorTransfer(ColorTransferFunction transfer) { transferFunction = transfer; }
ColorTransferFunction installedColorTransfer() { return transferFunction; }

void ES2Renderer::apply() {
    if (isCroping) {
        ImagePtr cropped = parentView_ ? parentView_->getCroped() : nullptr;
        isCroping = false;
        if (cropped) openImage(cropped, true);
        return;
    }
    renderImage(true);
    if (isWarping) {
        isWarping = false;
        wrap->rubber_init(1.0f, 1.0f, divisions, divisions);
    }
    if (!bufferUIImage) return;
    setImage(bufferUIImage, false);
    keepWorkingImage(bufferUIImage, "applied edit");
}

void ES2Renderer::saveImage(View* view) {
    renderImage(true);
    if (links_)
        links_->share(bufferUIImage, "Image", "Vistelune", view);
    else
        logLine("Share: no sharing sheet linked");
    renderOpacity(false);
}

void ES2Renderer::setSecondImage(const PhotoPtr& photo) {
    showSpinnerRender = true;
    // The transfer takes only the photo's colour statistics and its result has the working image's size, so the
    // photo is decoded at that size (at the decoder's nearest scale, proportions kept) rather than whole: within
    // the decoders' limits whatever its size, in a fraction of the time. Before any picture, within the texture
    // limit. Both sizes are read here, on the main thread.
    // Its rows go to the transfer as they are decoded, so the photo is never held.
    RowStreamer decodePhoto = [photo, w = imageWidth, h = imageHeight,
                               maxSide = GLTexture::maxTextureSize()](RowSink& sink) {
        if (!photo) return false;
        if (w > 0 && h > 0) return photo->streamAtLeast(w, h, sink);
        ImagePtr within = photo->decodeWithin(maxSide);
        if (within) streamRows(*within, sink);
        return within != nullptr;
    };
    std::weak_ptr<bool> alive = aliveToken_;
    if (!WorkerThread::start([this, alive, source = workingImage_, decodePhoto] {
            myMethod(this, alive, source, decodePhoto);
        }))
        showSpinnerRender = false;
    render();
}

// On the worker: reads only the working image as it was when the photo came (an image no one changes) and the
// photo; the result goes back through the main queue, and is dropped there when the renderer has gone meanwhile.
void ES2Renderer::myMethod(ES2Renderer* renderer, std::weak_ptr<bool> alive, const ImagePtr& source,
                           const RowStreamer& decodePhoto) {
    ImagePtr result;
    ColorTransferFunction transfer = installedColorTransfer();
    if (!source || !transfer)
        logLine("Colour transfer skipped: no working image or no transfer installed");
    else
        result = transfer([source] { return source; }, decodePhoto);
    RunLoop::main().post([renderer, alive, result] {
        if (alive.lock()) renderer->doneLoading(result);
    });
}

void ES2Renderer::doneLoading(const ImagePtr& result) {
    showSpinnerRender = false;
    if (!result) {
        render();
        return;
    }
    setBufferSecondTexture2(result, false);
    renderImage(false);  // MATCH's passes, then the one screen pass, the overlay gone
}

void ES2Renderer::generateLab() {}
void ES2Renderer::generateBlur() {}
void ES2Renderer::generateGradient() {}
void ES2Renderer::generateBump() { workingImageFile_.read(); }

void ES2Renderer::imageDidFinishSavingWithError(const ImagePtr&, bool failed) {
    if (!links_) return;
    links_->alert(failed ? "Error" : "Success",
                  failed ? "Unable to save image to Photo Album." : "Image saved to Photo Album.", "Ok");
}

}  // namespace vl
