/*
 * Keeps a row of cells whose position in _items is their index, and moves a single selection among
 * them. Set-up by names, addCells and direct calls all pass through addCell, which wires each
 * cell's tap to onCellClicked. A tap changes the selection first and then reports to the delegate.
 */
#include "shell/PLSegmentView.h"

#include <algorithm>

#include "platform/ui/ImageCache.h"

namespace vl {

PLSegmentView::PLSegmentView(const Rect& frame)
    : View(frame), _backgroundImageView(std::make_shared<ImageView>(bounds())) {
    setBackgroundColor(Color::clear());
    addSubview(_backgroundImageView);
}

void PLSegmentView::setupCellsByImagesName(const std::vector<std::string>& normalNames,
                                           const std::vector<std::string>& selectedNames, Size offset) {
    setupCellsByImagesName(normalNames, selectedNames, offset, {0, 0});
}

void PLSegmentView::setupCellsByImagesName(const std::vector<std::string>& normalNames,
                                           const std::vector<std::string>& selectedNames, Size offset,
                                           Point startPosition) {
    for (size_t i = 0; i < normalNames.size(); ++i) {
        // A shorter list of selected images leaves the last cells without one.
        ImagePtr selected = i < selectedNames.size() ? ImageCache::uiImage(selectedNames[i]) : nullptr;
        // With start (10, 5) and offset (60, 0), cell 2 lands at (130, 5).
        const Point at{startPosition.x + offset.width * static_cast<double>(i),
                       startPosition.y + offset.height * static_cast<double>(i)};
        addCell(std::make_shared<PLSegmentCell>(ImageCache::uiImage(normalNames[i]), std::move(selected), at));
    }
}

void PLSegmentView::addCells(const std::vector<std::shared_ptr<PLSegmentCell>>& cells) {
    for (const auto& cell : cells) addCell(cell);
}

void PLSegmentView::addCell(std::shared_ptr<PLSegmentCell> cell) {
    // A null cell is skipped and takes up no index.
    if (!cell) return;
    PLSegmentCell* raw = cell.get();
    // The handler holds a plain pointer: a shared one, stored in the cell's own target, would keep
    // the cell alive for ever.
    cell->addTarget(ControlEvent::TouchUpInside, [this, raw](Control*) { onCellClicked(raw); });
    _items.push_back(cell);
    addSubview(std::move(cell));
}

PLSegmentCell* PLSegmentView::cellAt(int index) const {
    return index >= 0 && index < static_cast<int>(_items.size()) ? _items[static_cast<size_t>(index)].get() : nullptr;
}

void PLSegmentView::unselectAll() {
    if (PLSegmentCell* cell = cellAt(_selectedIndex)) cell->setSelected(false);
    _selectedIndex = -1;
}

void PLSegmentView::setSelectedIndex(int index) {
    if (index == _selectedIndex) return;
    if (PLSegmentCell* old = cellAt(_selectedIndex)) old->setSelected(false);
    PLSegmentCell* cell = cellAt(index);
    // With three cells, index 7 deselects the old cell and stores -1, so _selectedIndex never
    // names a missing cell.
    _selectedIndex = cell ? index : -1;
    if (cell) cell->setSelected(true);
}

void PLSegmentView::onCellClicked(PLSegmentCell* cell) {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& c) { return c.get() == cell; });
    if (it == _items.end()) return;
    const int index = static_cast<int>(it - _items.begin());
    // Read before setSelectedIndex overwrites it. With cell 2 selected, tapping 2 reports (2,
    // true) and tapping 0 reports (0, false).
    const int previous = _selectedIndex;
    setSelectedIndex(index);
    if (delegate_) delegate_->segmentClickedAtIndexOnCurrentCell(index, index == previous);
}

void PLSegmentView::setBackgroundImageView(std::shared_ptr<ImageView> view) {
    if (_backgroundImageView) _backgroundImageView->removeFromSuperview();
    _backgroundImageView = std::move(view);
    // Index 0 puts the view behind cells added earlier; a null view just leaves no background.
    if (_backgroundImageView) insertSubview(_backgroundImageView, 0);
}

}  // namespace vl
