#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Photo.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ImageView.h"
#include "shell/ProjectSizeViewDelegate.h"

namespace vl {

// The working-size chooser: covers the main screen with a preview of the picked photo and asks, in a sheet
// without a cancel button, for one of three sizes (2048, 1024, 800 on the "iPhone 4S", else 1024, 800, 640).
// The choice scales the photo to fit a square of that side, enlarging too, and tells the delegate (psSet).
// The photo is decoded once, when the chooser is made, at the smallest size that holds the preview and the
// largest size on offer, so a photo far larger than any working size is never decoded whole.
// Keep the chooser alive until the sheet has closed: the sheet calls it back after psSet.
class ProjectSizeView : public View, public ActionSheetDelegate {
public:
    static constexpr const char* kLargeModel = "iPhone 4S";

    // The chooser for a photo, laid out in frame; its sheet shows as soon as the chooser is on screen. Null (the
    // photo has logged why) when the photo cannot be decoded.
    static std::shared_ptr<ProjectSizeView> create(const PhotoPtr& photo, ProjectSizeViewDelegate* delegate,
                                                   const Rect& frame);
    ProjectSizeView() = default;
    ~ProjectSizeView() override;
    std::string className() const override { return "ProjectSizeView"; }

    // Shrinks an image so that neither side exceeds resolution; a smaller one comes back as it is.
    static ImagePtr scaleImage(const ImagePtr& image, int resolution);
    // Scales the preview's photo to fit n x n (longer side n, sides rounded up, upright, scale 1), shows the
    // result and sends psSet.
    void resize(int n);
    // The image stretched to exactly that size (sides rounded up).
    static ImagePtr imageWithImage(const ImagePtr& image, Size size);
    // After resize, the scaled photo (also what the preview shows); before, the photo as decoded for the sizes.
    ImagePtr getResizedImage() const;

    // Builds and shows the size sheet.
    void presentPhotoPickerMenu();
    void actionSheetClickedButtonAtIndex(ActionSheet* sheet, int index) override;
    void actionSheetDidDismissWithButtonIndex(ActionSheet* sheet, int index) override;
    ActionSheet* actionSheet() const { return actionSheet_.get(); }
    void setActionSheet(std::shared_ptr<ActionSheet> sheet);

    ImageView* imageView() const { return imageView_.get(); }
    ProjectSizeViewDelegate* delegate() const { return delegate_; }

    // The size table of this device's model: the sheet's titles and the square's sides, by button index.
    static std::string titleForIndex(int index);
    static int sizeForIndex(int index);  // 0 for an index outside the table
    // The upright size of w x h fitted into n x n, each side rounded up.
    static Size fittedSize(int w, int h, int n);

    void didMoveToWindow() override;

private:
    static bool isLargeModel();
    bool decodeForSizes(const Photo& photo);

    std::shared_ptr<ImageView> imageView_;
    ImagePtr photo_;    // as decoded for the sizes, upright, until it is scaled
    int photoWidth_ = 0, photoHeight_ = 0;  // the photo's own, upright
    ImagePtr resized_;  // the scaled photo
    ProjectSizeViewDelegate* delegate_ = nullptr;
    std::shared_ptr<ActionSheet> actionSheet_;
    bool sheetPending_ = false;  // made before the chooser was on screen
};

}  // namespace vl
