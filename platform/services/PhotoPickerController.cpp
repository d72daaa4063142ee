/*
 * Builds the picker's screen for the chosen source and turns what the user does there into a
 * delegate call. A tap in the grid goes through pickPhoto, which must open the file before finish
 * reports it, while a captured frame goes to finish directly. The camera runs from the view's
 * appearance until it is about to disappear. If it cannot start, an alert is shown, and dismissing
 * that cancels the picker.
 */
#include "platform/services/PhotoPickerController.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/services/Camera.h"
#include "platform/services/PhotoPickerCameraView.h"
#include "platform/services/PhotoPickerGridView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace vl {

namespace {
constexpr double kBarHeight = 44;
}  // namespace

PhotoPickerController::PhotoPickerController() = default;

PhotoPickerController::~PhotoPickerController() {
    if (camera_) camera_->stop();
    // The alert was given a plain pointer to this controller and is shared, so it may outlive it;
    // clearing the delegate keeps a later dismissal from reaching a destroyed object.
    if (cameraAlert_) cameraAlert_->setDelegate(nullptr);
}

bool PhotoPickerController::isSourceTypeAvailable(PhotoPickerSourceType type) {
    if (type == PhotoPickerSourceType::Camera) return !Camera::firstCaptureDevice().empty();
    std::error_code ec;
    return std::filesystem::is_directory(paths::picturesDir(), ec);
}

ViewPtr PhotoPickerController::makeBar(const std::string& title) {
    // Laid out in a width of 320: the title spans 80 to 240, centred on the bar, and the button
    // 244 to 314.
    auto bar = std::make_shared<View>(Rect{0, 0, 320, kBarHeight});
    bar->setBackgroundColor(Color::gray(0.12f));
    auto label = Label::create({80, 0, 160, kBarHeight});
    label->setText(title);
    label->setFont(Button::kDefaultFont, 18);
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    bar->addSubview(label);
    auto cancelButton = Button::create({244, 6, 70, 32});
    cancelButton->setTitle("Cancel");
    cancelButton->setTitleColor(Color::white());
    cancelButton->setBackgroundColor(Color::gray(0.3f));
    cancelButton->setName("Cancel");
    cancelButton->addTarget(ControlEvent::TouchUpInside, [this](Control*) { cancel(); });
    bar->addSubview(cancelButton);
    return bar;
}

void PhotoPickerController::loadView() {
    // The whole screen when presented modally; a popover's size when shown in one.
    const Size size = contentSizeForViewInPopover();
    auto root = std::make_shared<View>(Rect{0, 0, size.width, size.height});
    root->setBackgroundColor(Color::black());
    // The content takes what the bar leaves: a height of 480 gives 436, starting at y 44.
    const Rect content{0, kBarHeight, size.width, size.height - kBarHeight};
    if (sourceType_ == PhotoPickerSourceType::Camera) {
        camera_ = std::make_shared<PhotoPickerCameraView>(content);
        camera_->setCaptureHandler([this](ImagePtr frame, const std::string& device) {
            finish(Photo::fromImage(std::move(frame), device), device);
        });
        root->addSubview(camera_);
        root->addSubview(makeBar("Camera"));
    } else {
        auto entries = PhotoPickerLibrary::photos();
        if (entries.empty()) {
            auto none = Label::create({0, size.height * 0.375, size.width, 40});
            none->setText("No Photos");
            none->setTextColor(Color::gray(0.7f));
            none->setTextAlignment(TextAlignment::Center);
            root->addSubview(none);
        }
        grid_ = std::make_shared<PhotoPickerGridView>(content, std::move(entries));
        grid_->setPickHandler([this](const PhotoPickerEntry& entry) { pickPhoto(entry); });
        root->addSubview(grid_);
        root->addSubview(makeBar("Photos"));
    }
    setView(root);
}

void PhotoPickerController::viewDidAppear(bool) {
    // The camera starts here and not in loadView, as cameraFailed shows its alert in the view's
    // window, which needs the view to be on screen.
    if (camera_ && !camera_->start()) cameraFailed();
}

void PhotoPickerController::viewWillDisappear(bool) {
    if (camera_) camera_->stop();
}

void PhotoPickerController::cameraFailed() {
    cameraAlert_ = AlertView::create("", kCameraUnavailable, this, "Cancel");
    cameraAlert_->show(view()->window());
}

void PhotoPickerController::alertViewDidDismissWithButtonIndex(AlertView* alert, int) {
    // Without a camera there is nothing to pick from.
    if (alert == cameraAlert_.get()) {
        // Cleared before cancel, because the delegate may dismiss and drop the picker inside that
        // call.
        cameraAlert_.reset();
        cancel();
    }
}

void PhotoPickerController::pickPhoto(const PhotoPickerEntry& entry) {
    PhotoPtr photo = Photo::open(entry.path);  // logs why when it cannot
    if (!photo) {
        showUnreadableAlert();
        return;
    }
    finish(photo, entry.path);
}

void PhotoPickerController::showUnreadableAlert() {
    // It has no delegate, so dismissing it leaves the picker open for another choice, unlike the
    // camera alert.
    auto alert = AlertView::create("", kPhotoUnreadable, nullptr, "OK");
    if (Window* window = isViewLoaded() ? view()->window() : nullptr) alert->show(window);
    else alert->show();
}

void PhotoPickerController::finish(PhotoPtr photo, const std::string& source) {
    // The delegate usually dismisses (and drops) the picker from inside the call.
    if (auto keep = weak_from_this().lock()) RunLoop::main().autorelease(keep);
    if (delegate_) delegate_->imagePickerControllerDidFinishPickingMediaWithInfo(this, {std::move(photo), source});
}

void PhotoPickerController::cancel() {
    // As in finish, the delegate may let go of the picker while this method and the button's
    // handler are still running. The lock gives null when no shared_ptr owns the picker, and then
    // there is nothing to hold.
    if (auto keep = weak_from_this().lock()) RunLoop::main().autorelease(keep);
    if (delegate_) delegate_->imagePickerControllerDidCancel(this);
}

}  // namespace vl
