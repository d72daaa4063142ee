#pragma once

// The view the engine draws on. It makes the renderer, keeps the renderer's screen buffer in step with its
// layout, shows each presented frame as its layer contents, turns one-finger touches into renderer calls and
// hosts the crop view of the CROP effect.

#include <memory>

#include "engine/ES2Renderer.h"
#include "platform/gl/GLLayer.h"
#include "platform/ui/View.h"

namespace vl {

class EAGLView : public View {
public:
    // Null when the renderer cannot be made (no GL context). screenModePixels stands for the device's
    // screen mode: exactly 640 x 960 gives the view and its layer a scale of 2. The renderer writes the
    // working image to file.
    static std::shared_ptr<EAGLView> create(const Rect& frame, Size screenModePixels = {640, 960},
                                            WorkingImageFile file = WorkingImageFile::inDocuments());
    ~EAGLView() override;
    std::string className() const override { return "EAGLView"; }

    ES2Renderer* renderer() const { return m_renderer.get(); }
    GLLayer& layer() { return layer_; }

    // Rebuilds the renderer's screen buffer at the layer's size, then draws.
    void layoutSubviews() override;
    void drawView();

    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;

    // The crop view over image as the lowest subview; nothing without an image.
    void cropMode(const ImagePtr& image);
    void cancelCroped();
    // The cropped part at full resolution, then the crop view goes; null without a crop view.
    ImagePtr getCroped();
    void rotateMode() {}
    View* cropView() const { return cropView_; }

    // Used by create(); public for make_shared.
    explicit EAGLView(const Rect& frame);

private:
    bool initializeEAGL(Size screenModePixels, WorkingImageFile file);
    // The touches on this view: the new ones and the event's others here.
    static size_t touchCount(const std::set<Touch*>& touches, const Event& event, const View* view);

    std::unique_ptr<ES2Renderer> m_renderer;
    GLLayer layer_;
    bool m_animating = false;
    Point lastMovementPosition;
    View* cropView_ = nullptr;  // held by the subview list
};

}  // namespace vl
