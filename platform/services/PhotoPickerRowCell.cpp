/*
 * Builds a grid row from thumbnail views that are made once with the cell and placed side by side
 * at each layout.
 */
#include "platform/services/PhotoPickerRowCell.h"

namespace vl {

PhotoPickerRowCell::PhotoPickerRowCell() : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    for (auto& t : thumbnails_) {
        t = std::make_shared<PhotoPickerThumbnailView>();
        contentView()->addSubview(t);
    }
}

void PhotoPickerRowCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // Column c starts at 4 + c * 79 points: 4, 83, 162 and 241.
    for (int c = 0; c < kColumns; ++c)
        thumbnails_[size_t(c)]->setFrame({kGap + c * (kSide + kGap), kGap, kSide, kSide});
}

}  // namespace vl
