// The renderer's view gestures: zoom and pan, and a touch routed to the shape masks, the warp grid or the brush.

#include "engine/ES2Renderer.h"
#include "engine/MaskLinks.h"
#include "engine/WrapManager.h"

namespace vl {

namespace {

// Masks and the warp grid map touches through the image size; before the first picture it is 0.
bool hasPicture() { return imageWidth > 0 && imageHeight > 0; }

}  // namespace

void ES2Renderer::doubleTap() { resetView(); }

// Presents the last composite again through the fitted view; no effect pass runs.
void ES2Renderer::resetView() {
    zoomImage = 1;
    xImage = 0;
    yImage = 0;
    render();
}

// The step goes to the selected shape mask while that panel shows, otherwise to the zoom. It is
// subtracted: at zoom 1, a step of 0.25 gives 0.75.
void ES2Renderer::pinch(float step) {
    if (maskManagerView_ && maskManagerView_->showMask()) {
        if (ShapeMaskModel* masks = maskManagerView_->maskManager(); masks && hasPicture())
            masks->resizeSelectedMask(step);
    } else {
        zoomImage = zoomImage - step;
        // From 0.3, a step of 0.25 would leave 0.05, which becomes 0.2. The floor also keeps
        // zoomImage above zero, since the gestures divide by it.
        if (static_cast<double>(zoomImage) < 0.2) zoomImage = 0.2f;
    }
    render();
    renderOpacity(false);
}

void ES2Renderer::checkMask(float x, float y) {
    if (!hasPicture() || !maskManagerView_) return;
    ShapeMaskModel* masks = maskManagerView_->maskManager();
    if (masks && masks->selectMask(x, y, zoomInView / zoomImage)) renderImage(false);
}

void ES2Renderer::checkWarp(float x, float y) {
    if (isWarping && hasPicture()) wrap->select(x, y, zoomInView / zoomImage);
}

// Sets the absolute start of a stroke; moveMask then adds its deltas to this point, so a touch
// must come here before its drag.
void ES2Renderer::checkBrushMask(float x, float y) {
    if (!isBrushMasking) return;
    maskX = x;
    maskY = y;
    renderMask();
    renderOpacity(false);
}

// The first matching mode takes the drag: brush, shape masks, warp, then pan. Masks and warp also
// get the view scale z, for example 1 / 0.5 = 2; the pan adds the raw deltas.
void ES2Renderer::moveImage(float dx, float dy) {
    const float z = zoomInView / zoomImage;
    if (isBrushMasking) {
        moveMask(dx, dy);
    } else if (maskManagerView_ && maskManagerView_->showMask()) {
        ShapeMaskModel* masks = maskManagerView_->maskManager();
        if (!masks || !hasPicture()) return;
        masks->moveSelectedMask(dx, dy, z);
        renderOpacity(false);
    } else if (isWarping) {
        if (!hasPicture()) return;
        wrap->move(dx, dy, z);
        // The moved grid has to reach the vertex buffer before the passes run, or they would draw
        // the old mesh.
        updateVertex();
        renderImage(false);
    } else if (zoomImage == 1.0f) {
        // A fitted picture does not pan.
    } else {
        xImage += dx;
        yImage += dy;
        render();
    }
}

void ES2Renderer::moveMask(float dx, float dy) {
    maskX += dx;
    maskY += dy;
    renderMask();
    renderOpacity(false);
}

// Hiding the panel ends only the painting: usingBrushmasking stays at 1 until onShowMaskView sets
// it to 0.
void ES2Renderer::onShowBrushMaskView(bool shown) {
    if (shown) {
        if (maskManagerView_) maskManagerView_->hideMore();
        usingBrushmasking = 1.0f;
        isBrushMasking = true;
    } else {
        isBrushMasking = false;
    }
}

void ES2Renderer::onShowMaskView() {
    usingBrushmasking = 0.0f;
    if (brushMaskManagerView_) brushMaskManagerView_->hideMore();
}

}  // namespace vl
