#pragma once

// The preset chooser, the content of an effect's preset popover: one square thumbnail per row of the
// effect's preset list. A touched row tells the effect the row as decimal text, or for the texture lists
// the thumbnail's file name. Row 0 starts selected without telling anyone, matching the effect's mode 0.

#include <memory>
#include <string>
#include <vector>

#include "effects/MultiProgramUI.h"
#include "platform/graphics/Image.h"
#include "platform/ui/TableViewController.h"

namespace vl {

class TextureTableController : public TableViewController {
public:
    static constexpr double kRowHeight = 130;

    explicit TextureTableController(std::string presetName);
    static std::shared_ptr<TextureTableController> create(const std::string& presetName,
                                                          PresetChooserDelegate* delegate);

    // Builds the list, then sets the table up and selects row 0.
    void viewDidLoad() override;

    int numberOfSectionsInTableView(TableView* tableView) override;
    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    double tableViewHeightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void tableViewWillDisplayCellForRowAtIndexPath(TableView* tableView, TableViewCell* cell,
                                                   IndexPath indexPath) override;

    PresetChooserDelegate* delegate() const { return delegate_; }
    void setDelegate(PresetChooserDelegate* delegate) { delegate_ = delegate; }  // not owned

    const std::string& listName() const { return presetName; }
    // The thumbnails in row order (empty until the view loads).
    const std::vector<std::string>& textures() const { return listOfTextures; }
    // A row's label: "r+1 / n", or the blend mode's name in the list "blend".
    std::string labelForRow(int row) const;


private:
    std::vector<std::string> listOfTextures;
    std::string presetName;
    std::vector<std::string> listOfBlends;
    PresetChooserDelegate* delegate_ = nullptr;
};

}  // namespace vl
