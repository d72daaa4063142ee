/*
 * Joins the renderer to the view system. create builds the view and its renderer together, layout
 * passes the layer's size to the renderer and draws, and presented frames come back through a
 * callback as the layer contents. Single touches go to the masks, the warp and the brush when they
 * begin, and move the image as they travel. The crop view lives among the subviews, with a plain
 * pointer kept here while it is shown.
 */
#include "engine/EAGLView.h"

#include "engine/RendererLinks.h"
#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageDecoder.h"

namespace vl {

EAGLView::EAGLView(const Rect& frame) : View(frame) {}

EAGLView::~EAGLView() {
    // The callback holds a bare this, so it is cleared first. The renderer goes next because it
    // keeps a pointer to layer_, which member order would otherwise destroy before it.
    layer_.setPresentCallback({});
    m_renderer.reset();
}

std::shared_ptr<EAGLView> EAGLView::create(const Rect& frame, Size screenModePixels, WorkingImageFile file) {
    auto view = std::make_shared<EAGLView>(frame);
    if (!view->initializeEAGL(screenModePixels, std::move(file))) return nullptr;
    view->setOpaque(false);
    view->setBackgroundColor(Color::clear());
    view->layer_.setOpaque(false);
    return view;
}

bool EAGLView::initializeEAGL(Size screenModePixels, WorkingImageFile file) {
    layer_.setOpaque(false);
    if (screenModePixels.width == 640 && screenModePixels.height == 960) {
        setContentScaleFactor(2.0);
        layer_.setContentsScale(2.0);
    }
    // Renderer failure ends the set-up here, and create then drops the view and returns null.
    m_renderer = ES2Renderer::create(std::move(file));
    if (!m_renderer) return false;
    m_renderer->setParentView(this);
    layer_.setPresentCallback([this](const ImagePtr& frame) { setLayerContents(frame); });
    m_animating = false;
    return true;
}

void EAGLView::layoutSubviews() {
    logLine("*******layoutSubviews**********");
    // The bounds must be set first: the renderer takes its buffer and view size from the layer.
    layer_.setBounds(bounds().size);
    m_renderer->resizeFromLayer(layer_);
    drawView();
}

void EAGLView::drawView() {
    logLine("*******drawView**********");
    m_renderer->render();
}

size_t EAGLView::touchCount(const std::set<Touch*>& touches, const Event& event, const View* view) {
    // A set merges the two sources, so a touch found in both counts once.
    std::set<Touch*> all = event.touchesForView(view);
    all.insert(touches.begin(), touches.end());
    return all.size();
}

void EAGLView::touchesBegan(const std::set<Touch*>& touches, const Event& event) {
    if (touchCount(touches, event, this) != 1 || touches.empty()) return;
    lastMovementPosition = (*touches.begin())->locationInView(this);
    const float x = static_cast<float>(lastMovementPosition.x), y = static_cast<float>(lastMovementPosition.y);
    m_renderer->checkMask(x, y);
    m_renderer->checkWarp(x, y);
    m_renderer->checkBrushMask(x, y);
}

void EAGLView::touchesMoved(const std::set<Touch*>& touches, const Event& event) {
    if (touchCount(touches, event, this) != 1 || touches.empty()) return;
    const Point location = (*touches.begin())->locationInView(this);
    // Sends the step since the last position, not the total: from (100, 50) to (104, 47) it sends
    // (4, -3).
    m_renderer->moveImage(static_cast<float>(location.x - lastMovementPosition.x),
                          static_cast<float>(location.y - lastMovementPosition.y));
    lastMovementPosition = location;
}

void EAGLView::cropMode(const ImagePtr& image) {
    // Any earlier crop view goes first, even when there is no image to replace it.
    cancelCroped();
    if (!image) {
        logLine("Crop: no working image to crop");
        return;
    }
    RendererLinks* links = m_renderer->links();
    // The crop view covers this view exactly, wherever the window's layout puts it (a fixed shift up by
    // the toolbar's height would leave it a few points off when the toolbar's height changes).
    const Rect area(0, 0, frame().size.width, frame().size.height);
    std::shared_ptr<View> crop = links ? links->makeCropView(image, area.size) : nullptr;
    if (!crop) {
        logLine("Crop: no crop view");
        return;
    }
    crop->setBackgroundColor(Color::black());
    const std::string bga = Bundle::pathForResource("bga.png", "");
    if (ImagePtr pattern = bga.empty() ? nullptr : ImageDecoder::decodeFile(bga)) crop->setBackgroundPattern(pattern);
    crop->setFrame(area);
    insertSubview(crop, 0);
    // The pointer stays valid because the subview list now holds the view; cancelCroped clears it
    // on removal.
    cropView_ = crop.get();
}

void EAGLView::cancelCroped() {
    if (cropView_) cropView_->removeFromSuperview();
    cropView_ = nullptr;
}

ImagePtr EAGLView::getCroped() {
    RendererLinks* links = m_renderer->links();
    // The part is read out before the view is removed, since removal may destroy it.
    ImagePtr image = cropView_ && links ? links->croppedImage(*cropView_) : nullptr;
    cancelCroped();
    return image;
}

}  // namespace vl
