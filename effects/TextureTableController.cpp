/*
 * Shows one preset list as a table of thumbnails and reports the touched row to a delegate. The
 * constructor keeps the list's name, and viewDidLoad turns it into file names, which the row
 * count, the cells and the selection all read. The same name decides how rows are labelled and
 * whether a touch sends a file name or a row number. Each row index is checked against the list
 * before it is used.
 */
#include "effects/TextureTableController.h"

#include "effects/PresetLists.h"
#include "effects/TextureCell.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

namespace vl {

namespace {

constexpr const char* kCellIdentifier = "Cell";

}  // namespace

// The blend names are fetched for every list, but the thumbnails wait for viewDidLoad.
TextureTableController::TextureTableController(std::string name)
    : TableViewController(TableViewStyle::Plain), presetName(std::move(name)), listOfBlends(PresetLists::blendNames()) {}

std::shared_ptr<TextureTableController> TextureTableController::create(const std::string& presetName,
                                                                       PresetChooserDelegate* delegate) {
    auto chooser = std::make_shared<TextureTableController>(presetName);
    chooser->setDelegate(delegate);
    return chooser;
}

void TextureTableController::viewDidLoad() {
    // Filled before the base loads, so the row methods have their data whenever the table asks.
    listOfTextures = PresetLists::filesFor(presetName);
    TableViewController::viewDidLoad();

    TableView* table = tableView();
    if (!table) return;
    table->setSeparatorStyle(TableViewSeparatorStyle::None);
    setClearsSelectionOnViewWillAppear(false);
    table->setBackgroundPattern(ImageCache::uiImage("bga.png"));
    // An empty list has no row 0, and selecting it selects nothing.
    table->selectRowAtIndexPath(IndexPath::forRow(0), false, TableViewScrollPosition::None);
}

int TextureTableController::numberOfSectionsInTableView(TableView*) { return 1; }

int TextureTableController::tableViewNumberOfRowsInSection(TableView*, int) {
    return static_cast<int>(listOfTextures.size());
}

std::string TextureTableController::labelForRow(int row) const {
    // Row 2 of 12 reads "3 / 12". A row of "blend" beyond the known names falls back to this form
    // too.
    if (presetName == "blend" && row >= 0 && row < static_cast<int>(listOfBlends.size())) return listOfBlends[row];
    return std::to_string(row + 1) + " / " + std::to_string(listOfTextures.size());
}

std::shared_ptr<TableViewCell> TextureTableController::tableViewCellForRowAtIndexPath(TableView* tableView,
                                                                                     IndexPath indexPath) {
    std::shared_ptr<TableViewCell> reused = tableView ? tableView->dequeueReusableCellWithIdentifier(kCellIdentifier) : nullptr;
    // The cast gives null both for no reusable cell and for one of another type; either way a new
    // cell is made.
    auto cell = std::dynamic_pointer_cast<TextureCell>(reused);
    if (!cell) cell = std::make_shared<TextureCell>(TableViewCellStyle::Default, kCellIdentifier);
    const int row = indexPath.row;
    if (row >= 0 && row < static_cast<int>(listOfTextures.size())) cell->setData(listOfTextures[row], labelForRow(row));
    return cell;
}

void TextureTableController::tableViewWillDisplayCellForRowAtIndexPath(TableView*, TableViewCell* cell, IndexPath) {
    if (!cell) return;
    auto frame = std::make_shared<ImageView>();
    frame->setImage(StretchableImage(ImageCache::uiImage("border.png")));
    cell->setSelectedBackgroundView(frame);
}

void TextureTableController::tableViewDidSelectRowAtIndexPath(TableView*, IndexPath indexPath) {
    // The row sent is zero-based, so touching the row labelled "3 / 12" sends "2".
    const int row = indexPath.row;
    if (!delegate_ || row < 0 || row >= static_cast<int>(listOfTextures.size())) return;
    if (PresetLists::sendsFileName(presetName)) {
        delegate_->texturePicked(listOfTextures[row]);
    } else {
        delegate_->modePicked(std::to_string(row));
    }
}

double TextureTableController::tableViewHeightForRowAtIndexPath(TableView*, IndexPath) { return kRowHeight; }

}  // namespace vl
