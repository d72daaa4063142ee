#pragma once

#include <memory>
#include <vector>

#include "platform/ui/EffectMenuDataSource.h"
#include "platform/ui/ScrollView.h"

namespace vl {

class EffectMenuItem;

// The horizontally scrolling text menu: one item per title of its data source, side by side from x = 2,
// each as wide as its title (font "NeutraText-Demi" at 20 points, at most 150 points) plus 25 points and 42
// points high, the whole menu drawn at alpha 0.7 and without scroll indicators. Exactly one item is
// selected once one has been chosen. A tap on an item selects it and tells the delegate; selectItem does the
// same from code and also scrolls the item to the menu's start. It shows nothing until reloadData.
class EffectMenu : public ScrollView {
public:
    static constexpr double kItemHeight = 42;
    static constexpr double kFontSize = 20;
    static constexpr double kMaxTitleWidth = 150;
    static constexpr double kTitlePadding = 25;
    static constexpr double kInset = 2;  // before the first item, and where selectItem puts an item
    static constexpr const char* kFont = "NeutraText-Demi";

    explicit EffectMenu(const Rect& frame = {});
    std::string className() const override { return "EffectMenu"; }

    EffectMenuDataSource* dataSource() const { return dataSource_; }
    void setDataSource(EffectMenuDataSource* dataSource) { dataSource_ = dataSource; }  // not owned
    EffectMenuDelegate* delegate() const { return delegate_; }
    void setDelegate(EffectMenuDelegate* delegate) { delegate_ = delegate; }  // not owned

    // Asks the data source for the count, the background, the selected-item image and every title, in that
    // order, and rebuilds the items (none selected).
    void reloadData();
    // Selects item index alone, scrolls its left edge to 2 points from the menu's left edge, then tells the
    // delegate exactly as a tap does: also when the menu has no such item (then none is selected).
    void selectItem(int index, bool animated);

    int numberOfItems() const { return static_cast<int>(items_.size()); }
    // -1 when none.
    int selectedItemIndex() const;
    EffectMenuItem* itemAtIndex(int index) const;

private:
    void itemTapped(int index);
    void selectOnly(int index);

    EffectMenuDataSource* dataSource_ = nullptr;
    EffectMenuDelegate* delegate_ = nullptr;
    std::vector<std::shared_ptr<EffectMenuItem>> items_;
};

}  // namespace vl
