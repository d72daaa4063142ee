#pragma once

#include <memory>

#include "engine/MaskLinks.h"
#include "masks/BrushMaskManager.h"
#include "masks/MaskDrawer.h"

namespace vl {

class ES2Renderer;

// The brush-mask drawer: white and black brushes, clear, invert and the brush size. Open, touches on the
// picture paint dabs into its manager's mask (the renderer does the painting). Its three positions all lie
// off the 320 x 480 screen. Main thread only.
class BrushMaskManagerView : public MaskDrawer, public BrushMaskPanel {
public:
    inline static const Rect kOpenFrame{385, 598, 800, 52};
    inline static const Rect kClosedFrame{965, 598, 800, 52};
    inline static const Rect kPushedFrame{1040, 598, 800, 52};
    static constexpr double kAlpha = 0.7;

    static std::shared_ptr<BrushMaskManagerView> create(const Rect& frame);
    // Builds the drawer's controls and its brush manager; use create().
    explicit BrushMaskManagerView(const Rect& frame);
    std::string className() const override { return "BrushMaskManagerView"; }

    // Button and slider actions.
    void sliderAction(Control* sender) override;
    void showMaskClicked(Control* sender);
    void deleteMaskClicked(Control* sender);
    void whiteClicked(Control* sender);
    void blackClicked(Control* sender);
    void modeMaskClicked(Control* sender);

    // A new working image: a fresh mask of its size, white brush, size 150, invert off, the drawer closed.
    void reset(float width, float height) override;
    void hide();
    void hideMore() override;
    void show();
    bool isVisible() const { return visible_; }

    BrushMaskManager* brushMaskManager() override { return brushMaskManager_.get(); }
    void setBrushMaskManager(std::shared_ptr<BrushMaskManager> manager) { brushMaskManager_ = std::move(manager); }
    ES2Renderer* renderer() const { return renderer_; }
    void setRenderer(ES2Renderer* renderer) { renderer_ = renderer; }
    bool modeMask() const override { return modeMask_; }
    void setModeMask(bool on) { modeMask_ = on; }
    bool showMask() const { return showMask_; }
    void setShowMask(bool on) { showMask_ = on; }

    Button* showMaskButton() const { return showMaskButton_; }
    Button* whiteButton() const { return whiteButton_; }
    Button* blackButton() const { return blackButton_; }
    Button* modeMaskButton() const { return modeMaskButton_; }
    Button* deleteMaskButton() const { return deleteMaskButton_; }
    PanelSlider* sizeSlider() const { return sizeSlider_; }

private:
    void closeTo(const Rect& frame);
    void selectWhite(bool white);
    void renderOpacity();

    Button* showMaskButton_ = nullptr;  // the buttons and the slider are held by the subview list
    Button* whiteButton_ = nullptr;
    Button* blackButton_ = nullptr;
    Button* modeMaskButton_ = nullptr;
    Button* deleteMaskButton_ = nullptr;
    PanelSlider* sizeSlider_ = nullptr;
    bool visible_ = false;
    ES2Renderer* renderer_ = nullptr;  // not owned
    bool modeMask_ = false;
    bool showMask_ = false;
    std::shared_ptr<BrushMaskManager> brushMaskManager_;
};

}  // namespace vl
