#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "shell/ToolbarViewDelegate.h"

namespace vl {

// An effect menu made of a table turned on its side: the table is turned a quarter to the left and each of its
// cells a quarter back, so the names read upright and run from left to right across a 45-point strip. setMode
// fills it with one of the lists below and selects its first name; a tap on a name hands it to the delegate.
// The strip starts hidden (alpha 0); show and hide slide it in 0.3 s.
class ToolbarView : public View, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr double kDuration = 0.3;
    static constexpr double kShownAlpha = 0.7;
    inline static const Rect kShownFrame{0, 0, 1280, 45};
    inline static const Rect kHiddenFrame{0, 0, 1280, 0};
    static constexpr const char* kCellIdentifier = "CellIdentifiere";

    explicit ToolbarView(const Rect& frame);
    static std::shared_ptr<ToolbarView> create(const Rect& frame) { return std::make_shared<ToolbarView>(frame); }
    std::string className() const override { return "ToolbarView"; }

    void setDelegate(ToolbarViewDelegate* delegate) { m_delegate = delegate; }  // not owned
    // Replaces the list by mode number, records the mode for every toolbar, reloads and selects the first row.
    void setMode(int mode);
    // Selects row 0 without telling the delegate and without scrolling, when there is one.
    void selectZero();
    // The mode last given to any toolbar's setMode (0 before any).
    int getModeList() const;
    void hide();
    void show();
    bool isVisible() const { return visible; }
    void setVisible(bool on) { visible = on; }

    TableView* tableView() const { return tableView_.get(); }
    const std::vector<std::string>& listOfEffects() const { return listOfEffects_; }

    // The names of a mode (1, 2, 3 and 5 by the device; 6 and 7 the two lists without a number of their own;
    // any other number none). "SIMPLIFY" ends mode 1 only on a tablet with a camera.
    static std::vector<std::string> namesForMode(int mode, bool tabletWithCamera);
    // Whether this device is a tablet (its model an iPad) and has a camera; asked anew at every call.
    static bool isTabletWithCamera();

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void tableViewWillDisplayCellForRowAtIndexPath(TableView* tableView, TableViewCell* cell, IndexPath indexPath) override;
    double tableViewHeightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

private:
    void moveTo(const Rect& frame, double alpha);

    ToolbarViewDelegate* m_delegate = nullptr;
    std::shared_ptr<TableView> tableView_;
    std::vector<std::string> listOfEffects_;
    bool visible = false;
};

}  // namespace vl
