#pragma once

#include <string>

#include "platform/graphics/Photo.h"

namespace vl {

class PhotoPickerController;

// What a pick hands over: the photo as stored, unedited, not yet decoded (a library photo's header has been read,
// a camera frame is the frame itself), and where it came from (the file for a library photo, the device for a
// camera frame). Decode it at the size it is used at, never whole (see Photo): the working-size chooser at the
// sizes it offers, an effect's second photo with decodeToSize for the size it is drawn at, or decodeWithin(the GL
// texture limit), which also brings a photo beyond the decoders' pixel cap within it.
struct PhotoPickerInfo {
    PhotoPtr originalPhoto;
    std::string sourcePath;
};

// The picker's owner. Both calls come on the main thread; the owner dismisses the picker.
class PhotoPickerControllerDelegate {
public:
    virtual ~PhotoPickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(PhotoPickerController* picker,
                                                                    const PhotoPickerInfo& info) = 0;
    virtual void imagePickerControllerDidCancel(PhotoPickerController* picker) = 0;
};

}  // namespace vl
