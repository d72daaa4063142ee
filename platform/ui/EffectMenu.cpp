/*
 * Builds a row of text buttons from a data source and keeps track of the selected one. reloadData
 * throws the old items away and lays out new ones, each carrying its index into the tap handler.
 * Taps and selectItem both go through selectOnly and then tell the delegate; the selection is
 * stored only in the items themselves.
 */
#include "platform/ui/EffectMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/EffectMenuItem.h"
#include "platform/ui/FontCache.h"

namespace vl {

namespace {
const Color kTitleColor{1, 1, 1, 1};
const Color kPressedColor{0.39f, 0.59f, 0.66f, 1};
}  // namespace

EffectMenu::EffectMenu(const Rect& frame) : ScrollView(frame) {
    setAlpha(0.7);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
}

void EffectMenu::reloadData() {
    // The superview is told to let go of each item too, as dropping the pointers in items_ would
    // not take them off the screen.
    for (auto& item : items_) item->removeFromSuperview();
    items_.clear();
    if (!dataSource_) return;
    const int count = std::max(0, dataSource_->numberOfItemsForMenu(this));
    MenuBackground background = dataSource_->backgroundColorForMenu(this);
    setBackgroundColor(background.color);
    setBackgroundPattern(background.pattern);
    ImagePtr selectedImage = dataSource_->selectedItemImageForMenu(this);
    // Drawn over the whole item: the column in the middle stretches to the item's width, so the ends keep their
    // shape (the image is no wider than the narrowest item), and the height is the item's.
    StretchableImage selectedLook;
    if (selectedImage) selectedLook = StretchableImage(selectedImage, std::floor(selectedImage->size().width / 2), 0);

    // Centred vertically, but never above the top: a menu 60 points high puts items at y = 9, one
    // lower than 42 at y = 0.
    const double y = std::max(0.0, (bounds().height() - kItemHeight) / 2);
    double x = kInset;
    for (int i = 0; i < count; ++i) {
        std::string title = dataSource_->menuTitleForItemAtIndex(this, i);
        // Measured with the same font and size as the item is given below. A title 80 points wide
        // gives 105, so the first item spans 2 to 107 and the next starts at 107; one of 200 is
        // cut to 150 + 25 = 175.
        double w = std::min(kMaxTitleWidth, FontCache::measure(kFont, kFontSize, title).width) + kTitlePadding;
        auto item = std::make_shared<EffectMenuItem>(Rect{x, y, w, kItemHeight});
        item->setTitle(title);
        item->setFont(kFont, kFontSize);
        item->setTitleColor(kTitleColor);
        item->setTitleColor(kPressedColor, ControlStateHighlighted);
        if (selectedLook) item->setBackgroundImage(selectedLook, ControlStateSelected);
        item->setName(title);
        // The index is captured by value and stays right because items_ is only ever rebuilt as a
        // whole, in the same order.
        item->addTarget(ControlEvent::TouchUpInside, [this, i](Control*) { itemTapped(i); });
        addSubview(item);
        items_.push_back(std::move(item));
        x += w;
    }
    setContentSize({items_.empty() ? 0 : x + kInset, bounds().height()});
    setContentOffset({0, 0});
}

int EffectMenu::selectedItemIndex() const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isSelected()) return static_cast<int>(i);
    return -1;
}

EffectMenuItem* EffectMenu::itemAtIndex(int index) const {
    return index >= 0 && index < numberOfItems() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

// An index that matches no item, such as -1, clears the selection.
void EffectMenu::selectOnly(int index) {
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->setSelected(static_cast<int>(i) == index);
}

void EffectMenu::itemTapped(int index) {
    // Selected first, so that a delegate asking for selectedItemIndex gets the new item.
    selectOnly(index);
    if (delegate_) delegate_->menuItemSelectedAtIndex(this, index);
}

void EffectMenu::selectItem(int index, bool animated) {
    selectOnly(index);
    double x = 0;
    // An item at x = 107 scrolls to 105; with no such item the menu goes back to its start.
    if (EffectMenuItem* item = itemAtIndex(index)) x = item->frame().minX() - kInset;
    setContentOffset({x, 0}, animated);
    if (delegate_) delegate_->menuItemSelectedAtIndex(this, index);
}

}  // namespace vl
