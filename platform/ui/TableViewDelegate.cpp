/*
 * Supplies the default row height: the table's own, or kDefaultRowHeight without a table.
 */
#include "platform/ui/TableViewDelegate.h"

#include "platform/ui/TableView.h"

namespace vl {

double TableViewDelegate::tableViewHeightForRowAtIndexPath(TableView* tableView, IndexPath) {
    return tableView ? tableView->rowHeight() : TableView::kDefaultRowHeight;
}

}  // namespace vl
