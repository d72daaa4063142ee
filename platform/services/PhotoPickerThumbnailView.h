#pragma once

#include "platform/services/PhotoPickerLibrary.h"
#include "platform/ui/Control.h"

namespace vl {

// One photo of the grid: its thumbnail (a grey square until it is decoded), named after the photo's file name
// so that scripts can tap it. A tap sends touch-up-inside.
class PhotoPickerThumbnailView : public Control {
public:
    using Control::Control;
    std::string className() const override { return "PhotoPickerThumbnail"; }

    const PhotoPickerEntry& entry() const { return entry_; }
    void setEntry(const PhotoPickerEntry& entry);
    ImagePtr thumbnail() const { return thumbnail_; }
    void setThumbnail(ImagePtr thumbnail);

    void draw(Canvas& canvas, const Rect& rect) override;

private:
    PhotoPickerEntry entry_;
    ImagePtr thumbnail_;
};

}  // namespace vl
