/*
 * Shows the first camera's frames and keeps the newest for the Capture button. Starting picks the
 * device and connects the preview to showFrame, which replaces latest_ and the picture on screen.
 * A tap passes latest_ and the device path to the capture handler.
 */
#include "platform/services/PhotoPickerCameraView.h"

#include "platform/base/Log.h"
#include "platform/services/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace vl {

PhotoPickerCameraView::PhotoPickerCameraView(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::black());
    const Rect b = bounds();
    preview_ = std::make_shared<ImageView>(Rect{0, 0, b.width(), b.height() - 60});
    preview_->setContentMode(ContentMode::ScaleAspectFit);
    addSubview(preview_);
    captureButton_ = Button::create({b.width() / 2 - 50, b.height() - 52, 100, 44});
    captureButton_->setTitle("Capture");
    captureButton_->setTitleColor(Color::white());
    captureButton_->setBackgroundColor(Color::gray(0.3f));
    captureButton_->setName("Capture");
    captureButton_->addTarget(ControlEvent::TouchUpInside, [this](Control*) {
        // Empty until the first frame arrives. Stopping does not clear it, so a tap after that
        // still hands over the last frame shown.
        if (!latest_) {
            logLine("Camera: no picture yet");
            return;
        }
        if (capture_) capture_(latest_, device_);
    });
    addSubview(captureButton_);
}

bool PhotoPickerCameraView::start() {
    device_ = Camera::firstCaptureDevice();
    if (device_.empty()) return false;
    return camera_.start(device_, [this](ImagePtr frame) { showFrame(std::move(frame)); });
}

void PhotoPickerCameraView::stop() { camera_.stop(); }

void PhotoPickerCameraView::showFrame(ImagePtr frame) {
    latest_ = std::move(frame);
    preview_->setImage(latest_);
}

}  // namespace vl
