#pragma once

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"

namespace vl {

// One segment of PLSegmentView: two images at their own size over each other, the normal one shown while the
// segment is not selected and the selected one while it is.
class PLSegmentCell : public Control {
public:
    PLSegmentCell(ImagePtr normalImage, ImagePtr selectedImage, const Rect& frame);
    // Framed at start, as large as the normal image.
    PLSegmentCell(ImagePtr normalImage, ImagePtr selectedImage, Point start);
    std::string className() const override { return "PLSegmentCell"; }

    void setSelected(bool selected) override;

    ImageView* imageNormal() const { return imageNormal_.get(); }
    ImageView* imageHover() const { return imageHover_.get(); }

private:
    std::shared_ptr<ImageView> imageNormal_;
    std::shared_ptr<ImageView> imageHover_;
};

}  // namespace vl
