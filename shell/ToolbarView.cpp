/*
 * Fills a sideways table with effect names and passes the tapped name to a delegate. setMode picks
 * the list, and the table then asks this view, its data source and delegate, for row count, cells
 * and row sizes, all read from listOfEffects_. The mode number is shared by all toolbars, but each
 * keeps its own list.
 */
#include "shell/ToolbarView.h"

#include <numbers>

#include "platform/base/Machine.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/ImageView.h"
#include "shell/EffectCell.h"

namespace vl {

namespace {

// One for all toolbars.
int modeList = 0;

// The mode is the index into lists, so their order matters. Modes 0 and 4 are empty, and a
// negative mode or one of 8 and above gets the empty none; the range is checked before the cast,
// which would turn -1 into a huge index.
const std::vector<std::string>& listFor(int mode) {
    static const std::vector<std::string> none;
    static const std::vector<std::vector<std::string>> lists = {
        {},
        {"INPUT", "PAINTERLY", "EDGES", "FLATED", "HALFTONE", "PIXELS", "HATCHES", "SKETCH"},
        {"INPUT", "LOMO", "TINT", "COLORS", "COLORS II", "COLORS III", "TEXTURES", "BORDERS"},
        {"INPUT", "ENHANCE", "PASTEL", "MATCH", "BLEACH", "B&W", "BW&C", "DUOTONE", "TRITONE"},
        {},
        {"INPUT", "ENHANCER", "VIBRANCE", "SATURATE", "EXPOSURE", "TINTER", "CHANNELS", "RECOLOR"},
        {"INPUT", "VIGNETTE", "GRAIN", "LIGHT", "BLUR", "DENOISE", "SHARPEN", "TILES", "MULTI", "GRADIENT"},
        {"INPUT", "WAVES", "ESCHER", "DEFORMS", "WARP", "FLIP", "STRAIGHT"},
    };
    return mode >= 0 && mode < static_cast<int>(lists.size()) ? lists[static_cast<size_t>(mode)] : none;
}

}  // namespace

ToolbarView::ToolbarView(const Rect& frame) : View(frame) {
    auto background = std::make_shared<ImageView>(StretchableImage(ImageCache::uiImage("bar45.png"), 0, 0));
    background->setOpaque(false);
    background->setFrame({0, 0, 1280, 45});
    addSubview(background);

    setAlpha(0);

    // Turned a quarter to the left, the table's top is the strip's left end: rows run from left to right.
    tableView_ = std::make_shared<TableView>(Rect{0, 0, 980, 45}, TableViewStyle::Plain);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setTransform(AffineTransform::rotation(-std::numbers::pi / 2));
    // Set after the rotation, so that 1280 x 45 describes the strip as it lies on screen; turning
    // it afterwards would stand that box upright.
    tableView_->setFrame({4, 0, 1280, 45});
    tableView_->setBackgroundColor(Color::clear());
    tableView_->setSeparatorStyle(TableViewSeparatorStyle::None);
    addSubview(tableView_);

    // Comes last because it reloads tableView_, which must exist by then. It also puts the shared
    // mode back to 0 whenever a toolbar is built.
    setMode(0);
}

std::vector<std::string> ToolbarView::namesForMode(int mode, bool tabletWithCamera) {
    // A copy, so adding "SIMPLIFY" leaves the shared static list as it was.
    std::vector<std::string> names = listFor(mode);
    if (mode == 1 && tabletWithCamera) names.push_back("SIMPLIFY");
    return names;
}

bool ToolbarView::isTabletWithCamera() {
    // The model identifier names the idiom; only a tablet is asked about its camera.
    const bool tablet = machineName().starts_with("iPad");
    return tablet && PhotoPickerController::isSourceTypeAvailable(PhotoPickerSourceType::Camera);
}

void ToolbarView::setMode(int mode) {
    // The list is replaced before reloadData, since the table's callbacks read it, and row 0 is
    // selected only after the reload. The device is queried for mode 1 alone.
    listOfEffects_ = namesForMode(mode, mode == 1 && isTabletWithCamera());
    modeList = mode;
    tableView_->reloadData();
    selectZero();
}

void ToolbarView::selectZero() {
    if (!listOfEffects_.empty()) tableView_->selectRowAtIndexPath(IndexPath::forRow(0), false, TableViewScrollPosition::None);
}

int ToolbarView::getModeList() const { return modeList; }

void ToolbarView::moveTo(const Rect& frame, double alpha) {
    View::animate(kDuration, AnimationCurve::EaseInOut, [this, frame, alpha] {
        setAlpha(alpha);
        setFrame(frame);
    });
}

void ToolbarView::show() {
    moveTo(kShownFrame, kShownAlpha);
    visible = true;
}

// The hidden frame keeps its origin and width but has height 0, so the strip folds up to the top
// edge while it fades.
void ToolbarView::hide() {
    moveTo(kHiddenFrame, 0);
    visible = false;
}

// The table

int ToolbarView::tableViewNumberOfRowsInSection(TableView*, int) { return static_cast<int>(listOfEffects_.size()); }

std::shared_ptr<TableViewCell> ToolbarView::tableViewCellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) {
    std::shared_ptr<TableViewCell> cell = tableView->dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) cell = std::make_shared<EffectCell>(TableViewCellStyle::Default, kCellIdentifier);
    // The cast holds because cells under this identifier are created only here, as EffectCell. The
    // name is set each time, as a reused cell still carries its former one.
    static_cast<EffectCell*>(cell.get())->setData(listOfEffects_[static_cast<size_t>(indexPath.row)]);
    // Turned back a quarter, so the name reads upright in the turned table.
    cell->setTransform(AffineTransform::rotation(std::numbers::pi / 2));
    return cell;
}

void ToolbarView::tableViewWillDisplayCellForRowAtIndexPath(TableView*, TableViewCell* cell, IndexPath) {
    cell->setSelectedBackgroundView(ImageView::create(ImageCache::uiImage("cell45b.png")));
}

// In the turned table a row's height is its width on screen, so it follows the length of the name.
double ToolbarView::tableViewHeightForRowAtIndexPath(TableView*, IndexPath indexPath) {
    return EffectCell::titleWidth(listOfEffects_[static_cast<size_t>(indexPath.row)]) + EffectCell::kPadding;
}

void ToolbarView::tableViewDidSelectRowAtIndexPath(TableView*, IndexPath indexPath) {
    if (m_delegate) m_delegate->setDetailItem(listOfEffects_[static_cast<size_t>(indexPath.row)]);
}

}  // namespace vl
