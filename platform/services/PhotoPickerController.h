#pragma once

#include <memory>

#include "platform/services/PhotoPickerControllerDelegate.h"
#include "platform/services/PhotoPickerLibrary.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ViewController.h"

namespace vl {

class PhotoPickerCameraView;
class PhotoPickerGridView;

enum class PhotoPickerSourceType { PhotoLibrary, Camera };

// The photo picker, presented modally: the photo library as a grid of thumbnails with a "Cancel" button, or
// the first camera's live picture with "Cancel" and "Capture". A pick hands the photo to the delegate undecoded
// (see PhotoPickerInfo), once its header has been read; a file that is no longer a readable photo gets an alert
// and the picker stays. The photo button's owner creates it, sets delegate and source type, presents it and
// dismisses it from the delegate calls.
class PhotoPickerController : public ViewController, private AlertViewDelegate {
public:
    static constexpr const char* kCameraUnavailable = "Camera is not available";
    static constexpr const char* kPhotoUnreadable = "This photo cannot be opened";

    PhotoPickerController();
    ~PhotoPickerController() override;

    // The library: when its folder exists. The camera: when a V4L2 capture device exists.
    static bool isSourceTypeAvailable(PhotoPickerSourceType type);

    PhotoPickerControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(PhotoPickerControllerDelegate* delegate) { delegate_ = delegate; }  // not owned
    PhotoPickerSourceType sourceType() const { return sourceType_; }
    // Set before the view is shown.
    void setSourceType(PhotoPickerSourceType type) { sourceType_ = type; }

    // The library grid (null for the camera, or before the view is loaded).
    PhotoPickerGridView* gridView() const { return grid_.get(); }
    PhotoPickerCameraView* cameraView() const { return camera_.get(); }

    // What a tap on a thumbnail does: hand the photo over, or alert.
    void pickPhoto(const PhotoPickerEntry& entry);
    // "This photo cannot be opened", over the picker; also for a delegate that found the photo damaged on decoding.
    void showUnreadableAlert();
    // What "Cancel" does.
    void cancel();

    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void alertViewDidDismissWithButtonIndex(AlertView* alert, int index) override;
    ViewPtr makeBar(const std::string& title);
    void finish(PhotoPtr photo, const std::string& source);
    void cameraFailed();

    PhotoPickerControllerDelegate* delegate_ = nullptr;
    PhotoPickerSourceType sourceType_ = PhotoPickerSourceType::PhotoLibrary;
    std::shared_ptr<PhotoPickerGridView> grid_;
    std::shared_ptr<PhotoPickerCameraView> camera_;
    std::shared_ptr<AlertView> cameraAlert_;
};

}  // namespace vl
