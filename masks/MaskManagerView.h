#pragma once

#include <memory>

#include "engine/MaskLinks.h"
#include "masks/MaskDrawer.h"
#include "masks/MaskManager.h"

namespace vl {

class ES2Renderer;

// The shape-mask drawer on the GL view. Closed, only its show button peeks in from the left edge; open, the
// masks are outlined and drags and pinches on the picture edit the selected one. It owns the picture's
// mask manager and tells the renderer when to re-composite. Main thread only.
class MaskManagerView : public MaskDrawer, public ShapeMaskPanel, public MaskManagerDelegate {
public:
    inline static const Rect kOpenFrame{0, 323, 320, 52};
    inline static const Rect kClosedFrame{-268, 323, 320, 52};
    inline static const Rect kPushedFrame{-280, 323, 320, 52};
    static constexpr double kOpenAlpha = 0.8;
    static constexpr double kClosedAlpha = 0.7;

    static std::shared_ptr<MaskManagerView> create(const Rect& frame);
    // Builds the drawer's controls and its mask manager; use create().
    explicit MaskManagerView(const Rect& frame);
    ~MaskManagerView() override;
    std::string className() const override { return "MaskManagerView"; }

    // Manager call-backs.
    void onSelectMask() override;
    void onDeletedMask() override;

    // Button and slider actions.
    void sliderAction(Control* sender) override;
    void showMaskClicked(Control* sender);
    void deleteMaskClicked(Control* sender);
    void addMaskClicked(Control* sender);
    void modeMaskClicked(Control* sender);

    // A new working image: no masks, the drawer closed at once, nothing re-composited.
    void reset(float width, float height) override;
    void hide();
    void hideQuick();
    void hideMore() override;
    void show();
    bool isVisible() const { return visible_; }

    MaskManager* maskManager() override { return maskManager_.get(); }
    void setMaskManager(std::shared_ptr<MaskManager> manager);
    ES2Renderer* renderer() const { return renderer_; }
    void setRenderer(ES2Renderer* renderer) { renderer_ = renderer; }
    bool showMask() const override { return showMask_; }
    void setShowMask(bool on) { showMask_ = on; }
    bool modeMask() const override { return modeMask_; }
    void setModeMask(bool on) { modeMask_ = on; }

    Button* showMaskButton() const { return showMaskButton_; }
    Button* modeMaskButton() const { return modeMaskButton_; }
    Button* addMaskButton() const { return addMaskButton_; }
    Button* deleteMaskButton() const { return deleteMaskButton_; }
    PanelSlider* blurSlider() const { return blurSlider_; }

private:
    void renderOpacity();

    Button* showMaskButton_ = nullptr;  // the buttons and the slider are held by the subview list
    Button* modeMaskButton_ = nullptr;
    Button* addMaskButton_ = nullptr;
    Button* deleteMaskButton_ = nullptr;
    PanelSlider* blurSlider_ = nullptr;
    std::shared_ptr<MaskManager> maskManager_;
    ES2Renderer* renderer_ = nullptr;  // not owned
    bool showMask_ = false;
    bool modeMask_ = false;
    bool visible_ = false;
};

}  // namespace vl
