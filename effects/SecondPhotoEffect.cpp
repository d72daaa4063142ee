/*
 * Runs a photo pick from button to effect. A press builds a fresh picker and popover, the picker
 * answers through the delegate calls, and a usable photo or a cancel closes both. Callbacks count
 * only while their picker is still picker_, so a replaced one cannot deliver a late photo.
 */
#include "effects/SecondPhotoEffect.h"

#include "platform/graphics/ImageResize.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/Popover.h"

namespace vl {

SecondPhotoEffect::SecondPhotoEffect(Rect anchor) : anchor_(anchor) {}

SecondPhotoEffect::~SecondPhotoEffect() {
    // The picker may outlive the effect until the event that picked is over.
    if (picker_) picker_->setDelegate(nullptr);
}

// The returned pointer does not own the button; it stays valid as long as the strip keeps it as a
// subview.
Button* SecondPhotoEffect::addPhotoButton(View* strip, const char* image, const Rect& frame, const char* name) {
    auto button = Button::create(frame);
    button->setImage(ImageCache::uiImage(image), ControlStateNormal);
    button->setOpaque(false);
    button->setName(name);
    connect(button.get(), ControlEvent::TouchUpInside, [this](Control* sender) { showSecondFile(sender); });
    strip->addSubview(button);
    return button.get();
}

void SecondPhotoEffect::showSecondFile(Control*) {
    if (!hasStrip()) return;
    if (secondFilePopover) {
        secondFilePopover->dismissPopoverAnimated(true);
        // The move destroys the popover parked by an earlier press and leaves secondFilePopover
        // null for the new one.
        fadingPopover_ = std::move(secondFilePopover);
    }
    if (picker_) picker_->setDelegate(nullptr);
    picker_ = std::make_shared<PhotoPickerController>();
    picker_->setSourceType(PhotoPickerSourceType::PhotoLibrary);
    picker_->setDelegate(this);
    picker_->setContentSizeForViewInPopover(kPopoverSize);
    secondFilePopover = std::make_unique<Popover>(picker_);
    secondFilePopover->setPopoverContentSize(kPopoverSize);
    secondFilePopover->presentPopoverFromRect(anchor_, sliderView, PopoverArrowDirectionDown, true);
}

// secondFilePopover stays set after the dismissal, so its fade can run; the next showSecondFile
// parks it.
void SecondPhotoEffect::dismissPicker() {
    if (secondFilePopover) secondFilePopover->dismissPopoverAnimated(true);
    if (picker_) picker_->setDelegate(nullptr);
    picker_.reset();  // the popover keeps it until the next press
}

void SecondPhotoEffect::imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController* picker,
                                                                           const PhotoPickerInfo& info) {
    if (picker != picker_.get()) return;
    if (!photoPicked(info.originalPhoto)) {
        picker->showUnreadableAlert();
        return;
    }
    dismissPicker();
}

void SecondPhotoEffect::imagePickerControllerDidCancel(PhotoPickerController* picker) {
    if (picker == picker_.get()) dismissPicker();
}

// Null gives null. Fractions of a point are cut: 10.9 by 5.2 becomes 10 by 5.
ImagePtr SecondPhotoEffect::imageWithImage(const ImagePtr& image, Size size) {
    if (!image) return nullptr;
    return resizeImage(*image, static_cast<int>(size.width), static_cast<int>(size.height));
}

}  // namespace vl
