/*
 * Runs the shape-mask drawer: its buttons and blur slider edit the mask manager, and the renderer,
 * when there is one, is asked to composite again. Selections and deletions come back from the
 * manager as delegate calls, which set the controls to match. Adding a mask and resetting the
 * manager raise no such call, so addMaskClicked and reset set the controls themselves. The enabled
 * states follow the number of masks and whether one is selected.
 */
#include "masks/MaskManagerView.h"

#include "engine/ES2Renderer.h"
#include "platform/ui/ImageCache.h"

namespace vl {

std::shared_ptr<MaskManagerView> MaskManagerView::create(const Rect& frame) {
    return std::make_shared<MaskManagerView>(frame);
}

MaskManagerView::MaskManagerView(const Rect& frame) : MaskDrawer(frame) {
    setBackgroundPattern(ImageCache::uiImage("maskbg3.png"));

    showMaskButton_ = addButton({268, 5, 43, 43}, "maska.png", {{ControlStateSelected, "maska_s.png"}},
                                [this](Control* sender) { showMaskClicked(sender); });
    showMaskButton_->setName("showMaskButton");

    addMaskButton_ = addButton({5, 8, 36, 36}, "plusmask.png",
                               {{ControlStateDisabled, "plusmask_d.png"}, {ControlStateHighlighted, "plusmask_s.png"}},
                               [this](Control* sender) { addMaskClicked(sender); });
    addMaskButton_->setName("addMaskButton");

    deleteMaskButton_ = addButton({44, 8, 36, 36}, "rev.png",
                                  {{ControlStateHighlighted, "rev_s.png"}, {ControlStateDisabled, "rev_d.png"}},
                                  [this](Control* sender) { deleteMaskClicked(sender); });
    deleteMaskButton_->setName("deleteMaskButton");
    // Delete, invert and blur start disabled because there is no mask yet; reset() returns to the
    // same state.
    deleteMaskButton_->setEnabled(false);

    auto manager = std::make_shared<MaskManager>();
    // setMaskManager only stores the manager. Registering for its call-backs is a separate step.
    setMaskManager(manager);
    maskManager_->setDelegate(this);

    modeMaskButton_ = addButton({83, 8, 36, 36}, "inv.png",
                                {{ControlStateSelected, "inv_s.png"}, {ControlStateDisabled, "inv_d.png"}},
                                [this](Control* sender) { modeMaskClicked(sender); });
    modeMaskButton_->setName("modeMaskButton");
    modeMaskButton_->setEnabled(false);

    blurSlider_ = buildSlider({127, 8, 140, 10}, nullptr, "Mask Blur", this);
    // One blur change when the finger lifts, and none without a selected mask.
    blurSlider_->setContinuous(false);
    blurSlider_->setEnabled(false);
}

// The manager is shared and may outlive the drawer, so the raw delegate pointer has to be
// withdrawn. The comparison leaves a delegate registered by someone else in place.
MaskManagerView::~MaskManagerView() {
    if (maskManager_ && maskManager_->delegate() == this) maskManager_->setDelegate(nullptr);
}

void MaskManagerView::setMaskManager(std::shared_ptr<MaskManager> manager) { maskManager_ = std::move(manager); }

void MaskManagerView::renderOpacity() {
    if (renderer_) renderer_->renderOpacity(false);
}

void MaskManagerView::sliderAction(Control*) {
    maskManager_->setSelectedBlur(static_cast<float>(blurSlider_->value()));
    renderOpacity();
}

// The manager has already moved its selection when it calls, so the slider takes the blur of the
// newly selected mask.
void MaskManagerView::onSelectMask() {
    blurSlider_->setValue(maskManager_->getSelectedBlur());
    blurSlider_->setEnabled(true);
    deleteMaskButton_->setEnabled(true);
}

// Runs after the manager has removed the mask and cleared the selection. Deleting one of three
// masks therefore disables blur and delete but leaves invert as it was, since two masks remain;
// deleting the last one also switches invert off.
void MaskManagerView::onDeletedMask() {
    blurSlider_->setValue(maskManager_->getSelectedBlur());
    if (maskManager_->getMasksAmount() == 0) {
        blurSlider_->setEnabled(false);
        modeMaskButton_->setSelected(false);
        modeMaskButton_->setEnabled(false);
        modeMask_ = false;
        showMaskButton_->setSelected(false);
        deleteMaskButton_->setEnabled(false);
    }
    if (maskManager_->getSelectedIndex() < 0) {
        blurSlider_->setEnabled(false);
        deleteMaskButton_->setEnabled(false);
        // With no selection getSelectedBlur answers 0, so the slider is put back to its middle
        // position.
        blurSlider_->setValue(0.5);
    }
    // After a deletion from the full four there is room for a new mask again.
    if (maskManager_->getMasksAmount() < MaskManager::kMaxMasks) addMaskButton_->setEnabled(true);
}

void MaskManagerView::showMaskClicked(Control*) {
    showMask_ = !showMask_;
    if (showMask_) {
        show();
        if (renderer_) renderer_->onShowMaskView();
    } else {
        hide();
    }
    // Done for opening and closing alike, and before the composite, so that the picture is drawn
    // with the view already reset.
    if (renderer_) renderer_->resetView();
    renderOpacity();
}

void MaskManagerView::deleteMaskClicked(Control*) {
    // The manager calls onDeletedMask before it returns, so the controls are up to date when the
    // composite is requested.
    maskManager_->removeSelectedMask();
    renderOpacity();
}

void MaskManagerView::addMaskClicked(Control*) {
    maskManager_->addMask();
    // Matches the blur that addMask gives a new mask, which is also the selected one now.
    blurSlider_->setValue(0.5);
    renderOpacity();
    const int n = maskManager_->getMasksAmount();
    // The fourth mask disables the button; onDeletedMask or reset() enables it again.
    if (n > MaskManager::kMaxMasks - 1) addMaskButton_->setEnabled(false);
    if (n >= 1) {
        blurSlider_->setEnabled(true);
        modeMaskButton_->setEnabled(true);
        deleteMaskButton_->setEnabled(true);
        showMaskButton_->setSelected(true);
    }
}

void MaskManagerView::modeMaskClicked(Control*) {
    modeMask_ = !modeMask_;
    modeMaskButton_->setSelected(modeMask_);
    renderOpacity();
}

// The manager drops its masks without calling the delegate, so each control is set here by hand.
// hideQuick() is used because hide() would composite.
void MaskManagerView::reset(float width, float height) {
    maskManager_->reset(width, height);
    modeMask_ = false;
    showMask_ = false;
    showMaskButton_->setSelected(showMask_);
    modeMaskButton_->setSelected(modeMask_);
    modeMaskButton_->setEnabled(false);
    addMaskButton_->setEnabled(true);
    blurSlider_->setEnabled(false);
    showMaskButton_->setSelected(false);
    deleteMaskButton_->setEnabled(false);
    hideQuick();
}

// Closes with a duration of 0, so without a visible slide. showMask_ is cleared before the
// composite is requested.
void MaskManagerView::hide() {
    showMask_ = false;
    moveTo(kClosedFrame, kClosedAlpha, 0);
    visible_ = false;
    renderOpacity();
}

// Sets the frame directly and leaves the alpha as it is. No composite is requested, which reset()
// relies on.
void MaskManagerView::hideQuick() {
    showMask_ = false;
    setFrame(kClosedFrame);
    visible_ = false;
}

// Slides 12 points further left than the closed position: at x = -280 the 320 point wide drawer
// shows 40 points, against 52 at -268.
void MaskManagerView::hideMore() {
    showMask_ = false;
    moveTo(kPushedFrame, kClosedAlpha, kOpenDuration);
    visible_ = false;
    renderOpacity();
}

// Moves the drawer only. showMaskClicked sets showMask_ and requests the composite, so a direct
// caller has to see to both.
void MaskManagerView::show() {
    moveTo(kOpenFrame, kOpenAlpha, kOpenDuration);
    visible_ = true;
}

}  // namespace vl
