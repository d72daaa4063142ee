#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/PhotoPickerLibrary.h"
#include "platform/services/PhotoPickerThumbnailLoader.h"
#include "platform/ui/TableView.h"

namespace vl {

class PhotoPickerRowCell;

// The library as a scrolling grid of thumbnails, four a row. Only rows in view have cells, and only their
// photos are decoded (on worker threads, at reduced size). A photo whose thumbnail cannot be decoded is no
// readable photo and leaves the grid. Tapping a thumbnail calls the pick handler with its photo.
class PhotoPickerGridView : public TableView, private TableViewDataSource {
public:
    static constexpr int kThumbnailPixels = 150;  // 75 points at the screen's 2x

    using PickHandler = std::function<void(const PhotoPickerEntry& entry)>;

    PhotoPickerGridView(const Rect& frame, std::vector<PhotoPickerEntry> entries);
    ~PhotoPickerGridView() override;
    std::string className() const override { return "PhotoPickerGrid"; }

    void setPickHandler(PickHandler handler) { pick_ = std::move(handler); }
    const std::vector<PhotoPickerEntry>& entries() const { return entries_; }
    const PhotoPickerThumbnailLoader& loader() const { return *loader_; }

protected:
    void scrollViewDidScroll() override;

private:
    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void fill(PhotoPickerRowCell& cell, int row);
    void thumbnailDone(const std::string& path, const ImagePtr& thumbnail);

    std::vector<PhotoPickerEntry> entries_;
    std::unique_ptr<PhotoPickerThumbnailLoader> loader_;
    PickHandler pick_;
};

}  // namespace vl
