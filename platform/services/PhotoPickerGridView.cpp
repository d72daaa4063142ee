/*
 * Shows photo entries as rows of thumbnails, acting as its own table's data source. Filling a row
 * shows what the loader has for its paths and requests them. Results come back by path and not by
 * view, because cells are reused and entries can move. An entry whose result is null is removed,
 * so positions always follow from the current order of entries_.
 */
#include "platform/services/PhotoPickerGridView.h"

#include <algorithm>
#include <set>

#include "platform/base/Log.h"
#include "platform/services/PhotoPickerRowCell.h"

namespace vl {

PhotoPickerGridView::PhotoPickerGridView(const Rect& frame, std::vector<PhotoPickerEntry> entries)
    : TableView(frame), entries_(std::move(entries)) {
    // The loader must exist before the layout at the end of this constructor, since filling cells
    // uses it.
    loader_ = std::make_unique<PhotoPickerThumbnailLoader>(
        kThumbnailPixels, [this](const std::string& path, ImagePtr thumbnail) { thumbnailDone(path, thumbnail); });
    setRowHeight(PhotoPickerRowCell::kRowHeight);
    setSeparatorStyle(TableViewSeparatorStyle::None);
    setBackgroundColor(Color::black());
    setDataSource(this);
    // Cells exist from the start, also where nothing composes the screen (scripts find them by name).
    layoutIfNeeded();
}

// The grid is its own data source, so the pointer is cleared before the table part beneath it is
// destroyed.
PhotoPickerGridView::~PhotoPickerGridView() { setDataSource(nullptr); }

int PhotoPickerGridView::tableViewNumberOfRowsInSection(TableView*, int) {
    // Rounds up so that a partly filled last row counts: if kColumns were 4, 9 entries would give
    // (9 + 3) / 4 = 3 rows, and no entries 0.
    return static_cast<int>((entries_.size() + PhotoPickerRowCell::kColumns - 1) / PhotoPickerRowCell::kColumns);
}

std::shared_ptr<TableViewCell> PhotoPickerGridView::tableViewCellForRowAtIndexPath(TableView* tableView,
                                                                                  IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<PhotoPickerRowCell>(
        tableView->dequeueReusableCellWithIdentifier(PhotoPickerRowCell::kReuseIdentifier));
    if (!cell) {
        cell = std::make_shared<PhotoPickerRowCell>();
        for (int c = 0; c < PhotoPickerRowCell::kColumns; ++c) {
            // Added just when a cell is made, as a reused cell keeps its targets. The entry is
            // read at the tap, so it is the one the cell shows by then.
            cell->thumbnailAt(c)->addTarget(ControlEvent::TouchUpInside, [this](Control* sender) {
                auto* view = static_cast<PhotoPickerThumbnailView*>(sender);
                if (pick_ && !view->entry().path.empty()) pick_(view->entry());
            });
        }
    }
    fill(*cell, indexPath.row);
    return cell;
}

void PhotoPickerGridView::fill(PhotoPickerRowCell& cell, int row) {
    cell.setRow(row);
    for (int c = 0; c < PhotoPickerRowCell::kColumns; ++c) {
        PhotoPickerThumbnailView* view = cell.thumbnailAt(c);
        size_t index = size_t(row) * PhotoPickerRowCell::kColumns + size_t(c);
        // Places after the last entry in the final row. Clearing the entry as well as hiding the
        // view removes the path a reused cell still had, so no late thumbnail matches it.
        if (index >= entries_.size()) {
            view->setEntry({});
            view->setHidden(true);
            continue;
        }
        view->setHidden(false);
        view->setEntry(entries_[index]);
        view->setThumbnail(loader_->thumbnail(entries_[index].path));
        loader_->request(entries_[index].path);
    }
}

void PhotoPickerGridView::scrollViewDidScroll() {
    TableView::scrollViewDidScroll();
    // Rows that left the view need no thumbnails any more; what is in view goes first.
    std::set<std::string> wanted;
    for (TableViewCell* cell : visibleCells())
        for (int c = 0; c < PhotoPickerRowCell::kColumns; ++c)
            wanted.insert(static_cast<PhotoPickerRowCell*>(cell)->thumbnailAt(c)->entry().path);
    loader_->keepOnly(wanted);
}

void PhotoPickerGridView::thumbnailDone(const std::string& path, const ImagePtr& thumbnail) {
    if (!thumbnail) {
        // Not a readable photo: it leaves the grid, and the photos after it move up.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const PhotoPickerEntry& e) { return e.path == path; });
        if (it == entries_.end()) return;
        logLine("Photo library: skipping " + it->name + ", which is not a readable photo");
        entries_.erase(it);
        // Later entries have moved down one index, so the rows must be filled again: what was at
        // index 5 is now at 4.
        reloadData();
        return;
    }
    // Updating the visible cells is enough, because a row that scrolls in later asks the loader
    // for its thumbnails in fill.
    for (TableViewCell* cell : visibleCells()) {
        auto* row = static_cast<PhotoPickerRowCell*>(cell);
        for (int c = 0; c < PhotoPickerRowCell::kColumns; ++c)
            if (row->thumbnailAt(c)->entry().path == path) row->thumbnailAt(c)->setThumbnail(thumbnail);
    }
}

}  // namespace vl
