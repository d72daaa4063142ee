/*
 * Connects the brush-mask drawer's controls to its brush manager and to the renderer. A press or
 * slider change lands in a handler here, which updates the manager or the view's own flags and,
 * where the picture is affected, asks for a new composite. The renderer is optional and tested
 * before use, while the manager is used without a test. A new working image enters through reset,
 * which ends by closing the drawer.
 */
#include "masks/BrushMaskManagerView.h"

#include "engine/ES2Renderer.h"
#include "platform/ui/ImageCache.h"

namespace vl {

std::shared_ptr<BrushMaskManagerView> BrushMaskManagerView::create(const Rect& frame) {
    return std::make_shared<BrushMaskManagerView>(frame);
}

BrushMaskManagerView::BrushMaskManagerView(const Rect& frame) : MaskDrawer(frame) {
    setBackgroundPattern(ImageCache::uiImage("brushmaskbg.png"));

    showMaskButton_ = addButton({14, 5, 43, 43}, "brushmask.png", {{ControlStateSelected, "brushmask_s.png"}},
                                [this](Control* sender) { showMaskClicked(sender); });
    showMaskButton_->setAlpha(0.7);
    showMaskButton_->setName("showBrushMaskButton");

    whiteButton_ = addButton({70, 7, 34, 34}, "white.png", {{ControlStateSelected, "white_s.png"}},
                             [this](Control* sender) { whiteClicked(sender); });
    whiteButton_->setName("whiteButton");
    whiteButton_->setSelected(true);

    blackButton_ = addButton({110, 7, 34, 34}, "black.png", {{ControlStateSelected, "black_s.png"}},
                             [this](Control* sender) { blackClicked(sender); });
    blackButton_->setName("blackButton");

    deleteMaskButton_ = addButton(
        {160, 8, 98, 32}, "remove_btn.png",
        {{ControlStateHighlighted, "remove_btn2.png"}, {ControlStateDisabled, "remove_btn3.png"}},
        [this](Control* sender) { deleteMaskClicked(sender); });
    deleteMaskButton_->setName("deleteBrushMaskButton");

    modeMaskButton_ = addButton({277, 8, 98, 32}, "invert_btn.png",
                                {{ControlStateSelected, "invert_s2.png"}, {ControlStateDisabled, "invert_btn3.png"}},
                                [this](Control* sender) { modeMaskClicked(sender); });
    modeMaskButton_->setName("modeBrushMaskButton");

    sizeSlider_ = buildSlider({398, 8, 220, 10}, nullptr, "Brush Size", this);
    // The size changes once, when the finger lifts.
    sizeSlider_->setContinuous(false);

    // The handlers use the manager without a null check, so it has to be in place before a control
    // can fire.
    setBrushMaskManager(std::make_shared<BrushMaskManager>());
}

void BrushMaskManagerView::renderOpacity() {
    if (renderer_) renderer_->renderOpacity(false);
}

// Keeps the two brush buttons exclusive. Only the buttons change here; whiteClicked and
// blackClicked tell the manager themselves.
void BrushMaskManagerView::selectWhite(bool white) {
    whiteButton_->setSelected(white);
    blackButton_->setSelected(!white);
}

void BrushMaskManagerView::sliderAction(Control*) {
    // Nothing to redraw: the size applies to the next dab.
    brushMaskManager_->setSize(static_cast<float>(sizeSlider_->value()));
}

// Only the opening branch resets the view and re-composites, because hide() already ends in a
// composite through closeTo. That composite runs before the drawer starts to slide in.
void BrushMaskManagerView::showMaskClicked(Control*) {
    showMask_ = !showMask_;
    if (showMask_) {
        if (renderer_) {
            renderer_->resetView();
            renderer_->renderOpacity(false);
        }
        show();
    } else {
        hide();
    }
}

// Clears the mask but leaves the drawer where it is, unlike reset(). The composite comes after the
// manager's reset and the cleared invert flag, so it works from the new state.
void BrushMaskManagerView::deleteMaskClicked(Control*) {
    sizeSlider_->setValue(0.5);
    modeMaskButton_->setSelected(false);
    modeMask_ = false;
    brushMaskManager_->reset();
    renderOpacity();
    selectWhite(true);
}

void BrushMaskManagerView::whiteClicked(Control*) {
    brushMaskManager_->onUseWhite();
    selectWhite(true);
}

void BrushMaskManagerView::blackClicked(Control*) {
    brushMaskManager_->onUseBlack();
    selectWhite(false);
}

void BrushMaskManagerView::modeMaskClicked(Control*) {
    modeMask_ = !modeMask_;
    modeMaskButton_->setSelected(modeMask_);
    renderOpacity();
}

void BrushMaskManagerView::reset(float width, float height) {
    sizeSlider_->setValue(0.5);
    modeMaskButton_->setSelected(false);
    modeMask_ = false;
    showMask_ = false;
    showMaskButton_->setSelected(showMask_);
    modeMaskButton_->setSelected(modeMask_);
    // The mask must be initialised before hide(), whose closing steps composite the picture again.
    brushMaskManager_->initMask(width, height);
    selectWhite(true);
    hide();
}

// Shared by both ways of closing, which differ only in the target frame. The flags drop as soon as
// the slide is requested, so isVisible() does not wait for the 0.3 seconds to pass.
void BrushMaskManagerView::closeTo(const Rect& frame) {
    showMask_ = false;
    moveTo(frame, kAlpha, kOpenDuration);
    visible_ = false;
    if (renderer_) renderer_->onShowBrushMaskView(false);
    renderOpacity();
}

void BrushMaskManagerView::hide() { closeTo(kClosedFrame); }

void BrushMaskManagerView::hideMore() { closeTo(kPushedFrame); }

// Leaves showMask_ alone: showMaskClicked has set it by then, and another caller must do so with
// setShowMask. visible_ changes after the renderer's call, so during that call isVisible() still
// gives the earlier value.
void BrushMaskManagerView::show() {
    moveTo(kOpenFrame, kAlpha, kOpenDuration);
    if (renderer_) renderer_->onShowBrushMaskView(true);
    visible_ = true;
}

}  // namespace vl
