#pragma once

// The base of MATCH and BLEND: a photo button in the control strip opens the library's photo grid in a popover;
// a pick hands the photo, still undecoded, to the effect, which decodes it at the size it uses; a cancel changes
// nothing.

#include <memory>

#include "effects/MultiProgramUI.h"
#include "platform/services/PhotoPickerControllerDelegate.h"

namespace vl {

class Popover;

class SecondPhotoEffect : public MultiProgramUI, private PhotoPickerControllerDelegate {
public:
    static constexpr Size kPopoverSize{320, 320};

    ~SecondPhotoEffect() override;

    // A new picker in a popover whose arrow points down at the effect's anchor in the strip, kept inside the
    // window; the popover shown before is dismissed first.
    void showSecondFile(Control* sender);
    // The image redrawn into a new bitmap of that size (stretched). Nothing in the editor sends it.
    static ImagePtr imageWithImage(const ImagePtr& image, Size size);

    // Read access for tests: the popover last shown and the picker in it while it waits for a pick.
    Popover* photoPopover() const { return secondFilePopover.get(); }
    PhotoPickerController* photoPicker() const { return picker_.get(); }

protected:
    // anchor: where the popover points, in the strip's coordinates.
    explicit SecondPhotoEffect(Rect anchor);
    // The custom photo button: image for the normal state, sending showSecondFile when lifted inside.
    Button* addPhotoButton(View* strip, const char* image, const Rect& frame, const char* name);
    // What the pick does with the photo. False when the photo turns out damaged as it decodes: the picker then
    // says so and stays for another pick.
    virtual bool photoPicked(const PhotoPtr& photo) = 0;

private:
    void imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController* picker,
                                                            const PhotoPickerInfo& info) override;
    void imagePickerControllerDidCancel(PhotoPickerController* picker) override;
    void dismissPicker();

    Rect anchor_;
    std::unique_ptr<Popover> secondFilePopover;
    std::unique_ptr<Popover> fadingPopover_;           // the one before, until its fade is over
    std::shared_ptr<PhotoPickerController> picker_;   // while its popover waits for a pick
};

}  // namespace vl
