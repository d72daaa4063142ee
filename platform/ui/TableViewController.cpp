/*
 * Builds a 320 by 480 table that reports to the controller itself, and deselects the selected row
 * on each appearance if clearsSelection_ is set; without a TableView it does nothing.
 */
#include "platform/ui/TableViewController.h"

namespace vl {

TableView* TableViewController::tableView() { return dynamic_cast<TableView*>(view()); }

void TableViewController::loadView() {
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, 480}, style_);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
}

void TableViewController::viewWillAppear(bool animated) {
    TableView* table = tableView();
    if (!table) return;
    if (clearsSelection_)
        if (auto ip = table->indexPathForSelectedRow()) table->deselectRowAtIndexPath(*ip, animated);
}

}  // namespace vl
