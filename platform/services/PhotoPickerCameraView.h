#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/CameraPreview.h"
#include "platform/ui/View.h"

namespace vl {

class Button;
class ImageView;

// The camera's live picture with a "Capture" button under it: a tap hands the latest frame to the capture
// handler. The frames run only between start and stop.
class PhotoPickerCameraView : public View {
public:
    using CaptureHandler = std::function<void(ImagePtr frame, const std::string& device)>;

    explicit PhotoPickerCameraView(const Rect& frame);
    std::string className() const override { return "PhotoPickerCamera"; }

    void setCaptureHandler(CaptureHandler handler) { capture_ = std::move(handler); }
    // False when the first capture device cannot be opened.
    bool start();
    void stop();
    ImagePtr latestFrame() const { return latest_; }

private:
    void showFrame(ImagePtr frame);

    std::shared_ptr<ImageView> preview_;
    std::shared_ptr<Button> captureButton_;
    CameraPreview camera_;
    std::string device_;
    ImagePtr latest_;
    CaptureHandler capture_;
};

}  // namespace vl
