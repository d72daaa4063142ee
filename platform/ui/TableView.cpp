/*
 * Keeps a flat list of rows with their tops and heights, and gives cells only to the rows in view.
 * Setters that affect the data or row heights clear loaded_; the next layout or query then runs
 * reloadData, which rebuilds rows_ and lays out cells. Scrolling reaches layoutCells through
 * scrollViewDidScroll, where cells leaving the view go to the reuse queues and the data source
 * supplies cells for rows entering it. Touches highlight the pressed row and select it on the
 * lift.
 */
#include "platform/ui/TableView.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace vl {

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
    setBackgroundColor(Color::white());
    setShowsHorizontalScrollIndicator(false);
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    dataSource_ = dataSource;
    // Only marks the data stale, so setting the data source, delegate and row height in a row
    // costs one load.
    loaded_ = false;
    setNeedsLayout();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    loaded_ = false;
    setNeedsLayout();
}

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    loaded_ = false;
    setNeedsLayout();
}

void TableView::setSeparatorStyle(TableViewSeparatorStyle style) {
    separatorStyle_ = style;
    setNeedsDisplay();
}

void TableView::setSeparatorColor(const Color& color) {
    separatorColor_ = color;
    setNeedsDisplay();
}

// Data

void TableView::loadIfNeeded() {
    if (!loaded_) reloadData();
}

// Stacks the rows from y 0 in section and row order: heights 44, 60, 44 give tops 0, 44, 104 and a
// content height of 148. The binary searches in the other methods rely on rows_ being sorted by
// both path and y. Negative counts and heights count as 0.
void TableView::loadRows() {
    rows_.clear();
    double y = 0;
    int sections = dataSource_ ? std::max(0, dataSource_->numberOfSectionsInTableView(this)) : 0;
    for (int s = 0; s < sections; ++s) {
        int n = std::max(0, dataSource_->tableViewNumberOfRowsInSection(this, s));
        for (int r = 0; r < n; ++r) {
            IndexPath ip{s, r};
            double h = delegate_ ? delegate_->tableViewHeightForRowAtIndexPath(this, ip) : rowHeight_;
            h = std::max(0.0, h);
            rows_.push_back({ip, y, h});
            y += h;
        }
    }
    setContentSize({bounds().width(), y});
}

void TableView::reloadData() {
    // Set before anything else, because the data source or delegate may query the table during the
    // load, and loadIfNeeded would otherwise start a second one.
    loaded_ = true;
    // Cells are queued before the new layout, so the data source can reuse them for the reloaded
    // rows.
    for (auto& [ip, cell] : visible_) enqueue(cell);
    visible_.clear();
    // Forgets the press too, so a finger held down through a reload selects nothing when it lifts.
    endHighlight();
    loadRows();
    // The selection is kept by index path, not by content: after a reload it marks whatever row
    // now has that path.
    if (selected_ && !rowFor(*selected_)) selected_.reset();
    layoutCells();
}

// Takes a cell out of the table and clears its marks, so it does not carry the old row's selection
// to its next row. A cell without an identifier is not queued, and the table gives up its
// reference to it.
void TableView::enqueue(const std::shared_ptr<TableViewCell>& cell) {
    cell->removeFromSuperview();
    cell->setSelected(false);
    cell->setHighlighted(false);
    if (!cell->reuseIdentifier().empty()) reuse_[cell->reuseIdentifier()].push_back(cell);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto it = reuse_.find(identifier);
    if (it == reuse_.end() || it->second.empty()) return nullptr;
    // The cell queued last is taken first and leaves the queue, so the same cell is not handed out
    // twice.
    std::shared_ptr<TableViewCell> cell = std::move(it->second.back());
    it->second.pop_back();
    cell->prepareForReuse();
    return cell;
}

int TableView::numberOfSections() {
    loadIfNeeded();
    return rows_.empty() ? (dataSource_ ? std::max(0, dataSource_->numberOfSectionsInTableView(this)) : 0)
                         : rows_.back().path.section + 1;
}

int TableView::numberOfRowsInSection(int section) {
    loadIfNeeded();
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.path.section == section; }));
}

// The returned pointer points into rows_, so it holds only until the next loadRows.
const TableView::Row* TableView::rowFor(IndexPath indexPath) {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), indexPath, [](const Row& r, IndexPath ip) { return r.path < ip; });
    return it != rows_.end() && it->path == indexPath ? &*it : nullptr;
}

Rect TableView::rectForRowAtIndexPath(IndexPath indexPath) {
    loadIfNeeded();
    const Row* row = rowFor(indexPath);
    return row ? Rect{0, row->y, bounds().width(), row->height} : Rect{};
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point p) {
    loadIfNeeded();
    if (p.x < 0 || p.x >= bounds().width()) return std::nullopt;
    // Finds the first row that starts below the point, then steps back one: with tops 0, 44, 104
    // and y 50 it finds 104 and returns to 44. The height check after that rejects points below
    // the last row.
    auto it = std::upper_bound(rows_.begin(), rows_.end(), p.y, [](double y, const Row& r) { return y < r.y; });
    if (it == rows_.begin()) return std::nullopt;
    --it;
    if (p.y >= it->y + it->height) return std::nullopt;
    return it->path;
}

TableViewCell* TableView::cellForRowAtIndexPath(IndexPath indexPath) {
    loadIfNeeded();
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second.get();
}

std::vector<TableViewCell*> TableView::visibleCells() {
    loadIfNeeded();
    std::vector<TableViewCell*> out;
    for (auto& [ip, cell] : visible_) out.push_back(cell.get());
    return out;
}

// Layout: cells for the rows in view, in row order, under anything else the scroll view shows.

void TableView::layoutSubviews() {
    if (!loaded_) {
        reloadData();
        return;
    }
    // The content width follows the bounds width, so after a resize there is still nothing to
    // scroll sideways.
    setContentSize({bounds().width(), contentSize().height});
    layoutCells();
}

void TableView::layoutCells() {
    // Calls to the data source and delegate below may scroll the table and lead back here; the
    // flag stops a nested pass from changing visible_ during this one.
    if (!loaded_ || layingOut_) return;
    layingOut_ = true;
    const double top = bounds().minY(), bottom = bounds().maxY();
    // Rows out of view give up their cells first, ready for the rows coming in. Touching an edge
    // counts as out: with 44 point rows and a view from 44 to 144, row 0 ends at 44 and goes,
    // while row 3 starts at 132 and stays.
    for (auto it = visible_.begin(); it != visible_.end();) {
        const Row* row = rowFor(it->first);
        if (!row || row->y + row->height <= top || row->y >= bottom || row->height <= 0) {
            enqueue(it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    // Row bottoms never decrease along rows_, so a binary search finds the first one that ends
    // below the top edge.
    auto first = std::upper_bound(rows_.begin(), rows_.end(), top, [](double y, const Row& r) { return y < r.y + r.height; });
    for (auto it = first; it != rows_.end() && it->y < bottom; ++it) {
        if (it->height <= 0) continue;
        Rect frame{0, it->y, bounds().width(), it->height};
        auto found = visible_.find(it->path);
        if (found != visible_.end()) {
            found->second->setFrame(frame);
            continue;
        }
        // The data source is set here: rows_ fills only from one, and replacing it clears loaded_,
        // which ends this method at its first check.
        std::shared_ptr<TableViewCell> cell = dataSource_->tableViewCellForRowAtIndexPath(this, it->path);
        if (!cell) {
            logLine("Table: the data source gave no cell for row " + std::to_string(it->path.row));
            continue;
        }
        cell->setFrame(frame);
        // Queued cells lost their marks, so a selected or pressed row that scrolls back into view
        // gets them again here.
        cell->setSelected(selected_ == it->path);
        cell->setHighlighted(pressed_ == it->path);
        if (delegate_) delegate_->tableViewWillDisplayCellForRowAtIndexPath(this, cell.get(), it->path);
        // Cells stay in row order at the bottom of the subview list.
        size_t index = 0;
        // The new cell goes after the cells of the rows before it: with rows 3 to 5 shown, row 2
        // gets index 0 and row 6 gets index 3.
        for (auto& [ip, c] : visible_)
            if (ip < it->path) ++index;
        insertSubview(cell, index);
        cell->layoutIfNeeded();
        visible_[it->path] = cell;
    }
    layingOut_ = false;
}

void TableView::draw(Canvas& canvas, const Rect& rect) {
    if (separatorStyle_ != TableViewSeparatorStyle::SingleLine) return;
    // One device pixel in points, 0.5 at scale 2; the line lies inside its row's bottom edge.
    const double px = 1 / canvas.scale();
    for (const Row& r : rows_) {
        double y = r.y + r.height;
        if (y < rect.minY() || y - px > rect.maxY()) continue;
        canvas.fillRect({rect.minX(), y - px, rect.width(), px}, separatorColor_);
    }
}

// Selection

void TableView::selectRowAtIndexPath(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position) {
    loadIfNeeded();
    // From here an unknown path is handled like no path: the old row is deselected and nothing
    // replaces it.
    if (indexPath && !rowFor(*indexPath)) indexPath.reset();
    if (selected_ && selected_ != indexPath)
        if (TableViewCell* old = cellForRowAtIndexPath(*selected_)) old->setSelected(false, animated);
    selected_ = indexPath;
    if (!indexPath) return;
    // A row out of view has no cell to mark; layoutCells marks it from selected_ when it appears.
    if (TableViewCell* cell = cellForRowAtIndexPath(*indexPath)) cell->setSelected(true, animated);
    if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(*indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath indexPath, bool animated) {
    if (selected_ != indexPath) return;
    selected_.reset();
    if (TableViewCell* cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(false, animated);
}

void TableView::scrollToRowAtIndexPath(IndexPath indexPath, TableViewScrollPosition position, bool animated) {
    loadIfNeeded();
    const Row* row = rowFor(indexPath);
    if (!row) return;
    const double h = bounds().height();
    double y = contentOffset().y;
    switch (position) {
        case TableViewScrollPosition::Top: y = row->y; break;
        // Puts the row's middle at the view's middle: top 440, height 44 and view height 400 give
        // 440 + 22 - 200 = 262.
        case TableViewScrollPosition::Middle: y = row->y + row->height / 2 - h / 2; break;
        case TableViewScrollPosition::Bottom: y = row->y + row->height - h; break;
        case TableViewScrollPosition::None:
            // Just enough to bring the row into view.
            if (row->y < y) y = row->y;
            else if (row->y + row->height > y + h) y = row->y + row->height - h;
            break;
    }
    // Rows near either end may miss the requested position, since the offset stays within the
    // range a drag can reach.
    y = std::clamp(y, 0.0, maximumContentOffset().y);
    setContentOffset({contentOffset().x, y}, animated);
}

// Touches: a row is chosen when the finger that pressed it lifts on it (a drag that scrolls cancels).

void TableView::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    // One press at a time: further fingers are ignored until the first lifts or is cancelled.
    if (pressTouch_ || !allowsSelection_) return;
    Touch* t = *touches.begin();
    std::optional<IndexPath> ip = indexPathForRowAtPoint(t->locationInView(this));
    if (!ip) return;
    pressTouch_ = t;
    pressed_ = ip;
    if (TableViewCell* cell = cellForRowAtIndexPath(*ip)) cell->setHighlighted(true);
}

void TableView::touchesEnded(const std::set<Touch*>& touches, const Event&) {
    if (!pressTouch_ || !touches.count(pressTouch_)) return;
    std::optional<IndexPath> ip = pressed_;
    // Looks up the row under the finger again, so sliding to another row before lifting selects
    // nothing.
    bool onRow = indexPathForRowAtPoint(pressTouch_->locationInView(this)) == ip;
    // Clears pressed_, which is why ip was copied before.
    endHighlight();
    if (!ip || !onRow) return;
    selectRowAtIndexPath(ip, false, TableViewScrollPosition::None);
    // Selecting can clear the selection if the path no longer names a row, so the delegate hears
    // only of a selection that held.
    if (delegate_ && selected_ == ip) delegate_->tableViewDidSelectRowAtIndexPath(this, *ip);
}

void TableView::touchesCancelled(const std::set<Touch*>& touches, const Event&) {
    if (pressTouch_ && touches.count(pressTouch_)) endHighlight();
}

// Ends the press for lifts, cancels and reloads alike. The pressed row may have lost its cell by
// scrolling out of view, hence the lookup in visible_ instead of a kept pointer.
void TableView::endHighlight() {
    if (pressed_)
        if (auto it = visible_.find(*pressed_); it != visible_.end()) it->second->setHighlighted(false);
    pressed_.reset();
    pressTouch_ = nullptr;
}

}  // namespace vl
