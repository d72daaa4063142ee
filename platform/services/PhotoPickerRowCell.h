#pragma once

#include <array>
#include <memory>

#include "platform/services/PhotoPickerThumbnailView.h"
#include "platform/ui/TableViewCell.h"

namespace vl {

// One row of the photo grid: up to kColumns thumbnails, kSide points square, kGap points apart.
class PhotoPickerRowCell : public TableViewCell {
public:
    static constexpr int kColumns = 4;
    static constexpr double kSide = 75;
    static constexpr double kGap = 4;
    static constexpr double kRowHeight = kSide + kGap;
    static constexpr const char* kReuseIdentifier = "PhotoRow";

    PhotoPickerRowCell();
    std::string className() const override { return "PhotoPickerRowCell"; }

    // The thumbnail views, hidden where the row has no photo.
    PhotoPickerThumbnailView* thumbnailAt(int column) const { return thumbnails_[size_t(column)].get(); }
    int row() const { return row_; }
    void setRow(int row) { row_ = row; }

    void layoutSubviews() override;

private:
    std::array<std::shared_ptr<PhotoPickerThumbnailView>, kColumns> thumbnails_;
    int row_ = -1;
};

}  // namespace vl
