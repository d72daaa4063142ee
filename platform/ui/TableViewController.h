#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

namespace vl {

// A controller whose view is a table, with itself as the table's data source and delegate. Subclasses answer
// the data source and delegate calls. When its view is about to appear it loads the table's data the first
// time and, unless told otherwise, clears the selection.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    explicit TableViewController(TableViewStyle style = TableViewStyle::Plain) : style_(style) {}

    TableView* tableView();
    bool clearsSelectionOnViewWillAppear() const { return clearsSelection_; }
    void setClearsSelectionOnViewWillAppear(bool on) { clearsSelection_ = on; }

    void loadView() override;
    void viewWillAppear(bool animated) override;

    int tableViewNumberOfRowsInSection(TableView*, int) override { return 0; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView*, IndexPath) override { return nullptr; }

private:
    TableViewStyle style_;
    bool clearsSelection_ = true;
};

}  // namespace vl
