/*
 * Keeps a cell's stack of views in order, from the back: background view, selected background
 * view, content view. Each change of the selected or highlighted flag goes through updateLook(),
 * which shows or hides the selected background and passes the look down the content tree. Layout
 * stretches the layers over the whole cell.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace vl {

namespace {

void highlightTree(View* v, bool on) {
    if (auto* label = dynamic_cast<Label*>(v)) label->setHighlighted(on);
    else if (auto* image = dynamic_cast<ImageView*>(v)) image->setHighlighted(on);
    for (auto& child : v->subviews()) highlightTree(child.get(), on);
}

}  // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, 44}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<View>(Rect{0, 0, 320, 44})) {
    addSubview(contentView_);
}

void TableViewCell::placeBackground(const ViewPtr& view, size_t index) {
    if (!view) return;
    view->setFrame(bounds());
    view->setUserInteractionEnabled(false);
    insertSubview(view, index);
}

void TableViewCell::setBackgroundView(ViewPtr view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    placeBackground(backgroundView_, 0);
}

void TableViewCell::setSelectedBackgroundView(ViewPtr view) {
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    // Index 1 puts it just over the background view, 0 at the very back; a background view set
    // later goes in at 0 and pushes it up.
    placeBackground(selectedBackgroundView_, backgroundView_ ? 1 : 0);
    // On a cell that is neither selected nor highlighted the new view is hidden at once.
    updateLook();
}

void TableViewCell::setSelected(bool selected, bool) {
    if (selected == selected_) return;
    selected_ = selected;
    updateLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    updateLook();
}

void TableViewCell::updateLook() {
    // Either flag is enough, so a selected cell keeps the look when its highlight ends.
    bool on = selected_ || highlighted_;
    if (selectedBackgroundView_) selectedBackgroundView_->setHidden(!on);
    highlightTree(contentView_.get(), on);
    setNeedsDisplay();
}

void TableViewCell::layoutSubviews() {
    Rect b{0, 0, bounds().width(), bounds().height()};
    contentView_->setFrame(b);
    if (backgroundView_) backgroundView_->setFrame(b);
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(b);
}

std::string TableViewCell::stateDescription() const {
    if (selected_) return "selected";
    return highlighted_ ? "highlighted" : "normal";
}

}  // namespace vl
