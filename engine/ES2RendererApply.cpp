// Apply, share and the colour-transfer worker.
#include <atomic>

#include "engine/ColorMatchDelegate.h"
#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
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
    workingImageFile_.write(bufferUIImage);
}

void ES2Renderer::saveImage(View* view) {
    renderImage(true);
    if (links_)
        links_->share(bufferUIImage, "Image", "Vistelune", view);
    else
        logLine("Share: no sharing sheet linked");
    renderOpacity(false);
}

void ES2Renderer::setSecondImage(const ImagePtr& photo) {
    showSpinnerRender = true;
    std::weak_ptr<bool> alive = aliveToken_;
    if (!WorkerThread::start([this, alive, file = workingImageFile_, photo] { myMethod(this, alive, file, photo); }))
        showSpinnerRender = false;
    render();
}

// On the worker: reads only the working-image file and the photo; the result goes back through the main queue,
// and is dropped there when the renderer has gone meanwhile.
void ES2Renderer::myMethod(ES2Renderer* renderer, std::weak_ptr<bool> alive, const WorkingImageFile& file,
                           const ImagePtr& photo) {
    ImagePtr result;
    ColorTransferFunction transfer = installedColorTransfer();
    ImagePtr source = file.read();
    if (!source || !photo || !transfer)
        logLine("Colour transfer skipped: no working image, no photo or no transfer installed");
    else
        result = transfer(source, photo);
    RunLoop::main().post([renderer, alive, result] {
        if (alive.lock()) renderer->doneLoading(result);
    });
}

void ES2Renderer::doneLoading(const ImagePtr& result) {
    if (result) {
        setBufferSecondTexture2(result, false);
        renderImage(false);
    }
    showSpinnerRender = false;
    render();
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
