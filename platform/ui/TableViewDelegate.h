#pragma once

#include "platform/ui/IndexPath.h"

namespace vl {

class TableView;
class TableViewCell;

// Row heights, the last word before a cell shows, and the rows a person touches.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    // The table's rowHeight unless overridden.
    virtual double tableViewHeightForRowAtIndexPath(TableView* tableView, IndexPath indexPath);
    virtual void tableViewWillDisplayCellForRowAtIndexPath(TableView*, TableViewCell*, IndexPath) {}
    // A row touched and lifted (not for selectRowAtIndexPath from code).
    virtual void tableViewDidSelectRowAtIndexPath(TableView*, IndexPath) {}
};

}  // namespace vl
