/*
 * Stacks two image views in one control and swaps which of them is hidden whenever the selection
 * changes.
 */
#include "shell/PLSegmentCell.h"

namespace vl {

namespace {
Size sizeOf(const ImagePtr& image) { return image ? image->size() : Size{}; }
}  // namespace

PLSegmentCell::PLSegmentCell(ImagePtr normalImage, ImagePtr selectedImage, const Rect& frame)
    : Control(frame), imageNormal_(ImageView::create(std::move(normalImage))),
      imageHover_(ImageView::create(std::move(selectedImage))) {
    addSubview(imageNormal_);
    addSubview(imageHover_);
    // Hides one image from the start, so the two never show together.
    setSelected(false);
}

// normalImage is copied, not moved, because sizeOf reads it in the same argument list.
PLSegmentCell::PLSegmentCell(ImagePtr normalImage, ImagePtr selectedImage, Point start)
    : PLSegmentCell(normalImage, std::move(selectedImage), Rect{start, sizeOf(normalImage)}) {}

void PLSegmentCell::setSelected(bool selected) {
    Control::setSelected(selected);
    imageNormal_->setHidden(selected);
    imageHover_->setHidden(!selected);
}

}  // namespace vl
