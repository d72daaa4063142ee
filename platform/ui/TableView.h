#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

namespace vl {

enum class TableViewStyle { Plain };
enum class TableViewSeparatorStyle { None, SingleLine };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };

// A vertically scrolling list of rows, one cell each, heights from the delegate. Only the rows in view have
// cells; a cell that leaves the view goes to the reuse queue of its identifier, from which the data source
// takes it again (dequeueReusableCellWithIdentifier). The data loads on first need (layout, selection,
// scrolling) and again at reloadData. A touched row is selected when the finger lifts on it without having
// scrolled, and the delegate is told; selectRowAtIndexPath selects without telling it. The selection stays
// until another row is chosen or it is cleared, also across reloads while the row still exists.
class TableView : public ScrollView {
public:
    static constexpr double kDefaultRowHeight = 44;

    explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
    std::string className() const override { return "TableView"; }

    TableViewStyle style() const { return style_; }
    TableViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* dataSource);  // not owned
    TableViewDelegate* delegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* delegate);  // not owned

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    TableViewSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewSeparatorStyle style);
    Color separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const Color& color);
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool on) { allowsSelection_ = on; }

    void reloadData();
    // Null when the queue of that identifier is empty.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);

    int numberOfSections();
    int numberOfRowsInSection(int section);
    Rect rectForRowAtIndexPath(IndexPath indexPath);
    // p in the table's bounds (content) coordinates.
    std::optional<IndexPath> indexPathForRowAtPoint(Point p);
    // The cell of a row in view, else null.
    TableViewCell* cellForRowAtIndexPath(IndexPath indexPath);
    std::vector<TableViewCell*> visibleCells();

    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    // No delegate call. An index path that names no row clears the selection.
    void selectRowAtIndexPath(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position);
    void deselectRowAtIndexPath(IndexPath indexPath, bool animated);
    void scrollToRowAtIndexPath(IndexPath indexPath, TableViewScrollPosition position, bool animated);

    void layoutSubviews() override;
    void draw(Canvas& canvas, const Rect& rect) override;
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void touchesCancelled(const std::set<Touch*>& touches, const Event& event) override;

protected:
    void scrollViewDidScroll() override { layoutCells(); }

private:
    struct Row {
        IndexPath path;
        double y, height;
    };
    void loadIfNeeded();
    void loadRows();
    void layoutCells();
    void enqueue(const std::shared_ptr<TableViewCell>& cell);
    const Row* rowFor(IndexPath indexPath);
    void endHighlight();

    TableViewStyle style_;
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    double rowHeight_ = kDefaultRowHeight;
    TableViewSeparatorStyle separatorStyle_ = TableViewSeparatorStyle::SingleLine;
    Color separatorColor_{0.8f, 0.8f, 0.8f, 1};
    bool allowsSelection_ = true;

    bool loaded_ = false;
    bool layingOut_ = false;
    std::vector<Row> rows_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> reuse_;
    std::optional<IndexPath> selected_;
    std::optional<IndexPath> pressed_;  // the row under a finger that is down
    Touch* pressTouch_ = nullptr;
};

}  // namespace vl
