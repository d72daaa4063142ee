#pragma once

#include <string>

#include "platform/graphics/Image.h"

namespace vl {

class PhotoPickerController;

// What a pick hands over: the photo as stored, unedited, with its orientation flag, and where it came from
// (the file for a library photo, the device for a camera frame).
struct PhotoPickerInfo {
    ImagePtr originalImage;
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
