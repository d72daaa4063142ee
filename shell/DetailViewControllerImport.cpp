// The main screen's photo import: the photo button offers the library or the camera, the picker hands back a
// photo, the working-size chooser scales it, and the renderer opens it as the new working image.

#include "engine/EAGLView.h"
#include "platform/base/RunLoop.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "shell/DetailViewController.h"
#include "platform/ui/ImageCache.h"

namespace vl {

void DetailViewController::pickImage(Control*) { presentPhotoPickerMenu(); }

void DetailViewController::presentPhotoPickerMenu() {
    auto sheet = ActionSheet::create({}, this);
    sheet->setName("actionSheet");
    sheet->addButtonWithTitle("Image from Library");
    sheet->addButtonWithTitle("Take Photo");
    actionSheet_ = sheet;
    if (buttonFile_) sheet->showFromRect(buttonFile_->bounds(), buttonFile_, false);
    else sheet->showInView(view());
}

void DetailViewController::actionSheetClickedButtonAtIndex(ActionSheet* sheet, int index) {
    if (sheet != actionSheet_.get()) return;
    if (index == 0) presentPhotoLibrary();
    else if (index == 1) presentCamera();
}

void DetailViewController::actionSheetDidDismissWithButtonIndex(ActionSheet* sheet, int) {
    if (sheet == actionSheet_.get()) actionSheet_.reset();
}

void DetailViewController::presentPhotoLibrary() { presentPicker(false); }

void DetailViewController::presentCamera() { presentPicker(true); }

void DetailViewController::presentPicker(bool camera) {
    const PhotoPickerSourceType type = camera ? PhotoPickerSourceType::Camera : PhotoPickerSourceType::PhotoLibrary;
    if (!PhotoPickerController::isSourceTypeAvailable(type)) {
        // Closing the alert changes nothing: no one keeps it or hears from it.
        AlertView::create({}, camera ? "Camera is not available" : "Error", nullptr, "Cancel")->show();
        return;
    }
    releasePicker();
    picker_ = std::make_shared<PhotoPickerController>();
    picker_->setDelegate(this);
    picker_->setSourceType(type);
    presentModalViewController(picker_, true);
}

// The picker may still be inside the call that got here: it goes once the current event is over.
void DetailViewController::releasePicker() {
    if (!picker_) return;
    picker_->setDelegate(nullptr);
    RunLoop::main().autorelease(picker_);
    picker_.reset();
}

void DetailViewController::imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController* picker,
                                                                             const PhotoPickerInfo& info) {
    if (!info.originalPhoto) return;
    View* v = view();
    const Rect f = v->frame();
    // The chooser decodes the photo; one found damaged now is said over the picker, which stays for another pick.
    auto chooser = ProjectSizeView::create(info.originalPhoto, this, {0, 0, f.width(), f.height() + 20});
    if (!chooser) {
        if (picker) picker->showUnreadableAlert();
        return;
    }
    for (Button* b : {aButton1a, aButton1b, aButton1c, aButton1d})
        if (b) b->setSelected(false);
    dismissModalViewController(false);
    releasePicker();
    hideToolbars();
    // The chooser is replaced only now, so the previous one saw its sheet close.
    psView_ = chooser;
    psView_->setName("psView");
    psView_->setBackgroundPattern(ImageCache::uiImage("bga.png"));
    v->addSubview(psView_);
}

void DetailViewController::psSet() {
    if (!psView_) return;
    ImagePtr resized = psView_->getResizedImage();
    if (resized && _eaglView) _eaglView->renderer()->openImage(resized, true);
    // Off the screen, but kept: its sheet still reports its dismissal.
    psView_->removeFromSuperview();
}

void DetailViewController::imagePickerControllerDidCancel(PhotoPickerController*) {
    if (_effectMenu) _effectMenu->selectItem(0, true);
    dismissModalViewController(true);
    releasePicker();
}

}  // namespace vl
