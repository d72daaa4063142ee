/*
 * Draws one grid square from an entry and a thumbnail that may arrive later, asking for a redraw
 * when either changes.
 */
#include "platform/services/PhotoPickerThumbnailView.h"

namespace vl {

void PhotoPickerThumbnailView::setEntry(const PhotoPickerEntry& entry) {
    entry_ = entry;
    setName(entry.name);
    // The old photo's picture must not show under the new name, so setThumbnail() has to follow
    // setEntry().
    thumbnail_ = nullptr;
    setNeedsDisplay();
}

void PhotoPickerThumbnailView::setThumbnail(ImagePtr thumbnail) {
    thumbnail_ = std::move(thumbnail);
    setNeedsDisplay();
}

void PhotoPickerThumbnailView::draw(Canvas& canvas, const Rect& rect) {
    if (thumbnail_)
        canvas.drawImage(thumbnail_, rect);
    else
        canvas.fillRect(rect, Color::gray(0.25f));
    if (isHighlighted()) canvas.fillRect(rect, Color::gray(0, 0.4f));
}

}  // namespace vl
