#pragma once

#include <memory>

#include "platform/ui/IndexPath.h"

namespace vl {

class TableView;
class TableViewCell;

// What a table shows: sections, rows, and a cell for each row as it comes into view (take one from
// TableView::dequeueReusableCellWithIdentifier first).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView*) { return 1; }
    virtual int tableViewNumberOfRowsInSection(TableView* tableView, int section) = 0;
    virtual std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) = 0;
};

}  // namespace vl
