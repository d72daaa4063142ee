#include "shell/ApplyAndShare.h"

#include <optional>

#include "engine/EAGLView.h"
#include "engine/ES2Renderer.h"
#include "engine/WrapManager.h"
#include "platform/services/SharingSheet.h"

namespace vl {

void ApplyAndShare::apply(EAGLView& glView) {
    ES2Renderer* r = glView.renderer();
    if (!r) return;
    if (r->getIsCroping()) {
        // The next effect choice (the apply button selects "INPUT" right after) ends the crop mode.
        if (ImagePtr cropped = glView.getCroped()) r->openImage(cropped, true);
        return;
    }
    r->renderImage(true);
    // The baked picture carries the warp; the grid goes flat so it is not warped twice.
    if (r->getIsWarping()) r->warpGrid().rubber_init(1.0f, 1.0f, divisions, divisions);
    if (ImagePtr baked = r->lastReadBack()) {
        r->setImage(baked, false);
        ES2Renderer::saveImageToDir(baked, "Vistelune");
    }
}

std::shared_ptr<SharingSheet> ApplyAndShare::saveImage(EAGLView& glView, View* view, SharingService& service) {
    ES2Renderer* r = glView.renderer();
    std::optional<ShareItem> item;
    if (r) {
        r->renderImage(true);
        if (ImagePtr picture = r->lastReadBack()) item = ShareItem{ShareItemKind::Image, picture, "Image", "Vistelune"};
    }
    auto sheet = SharingSheet::show(std::move(item), view, service);
    if (r) r->renderOpacity(false);
    return sheet;
}

}  // namespace vl
