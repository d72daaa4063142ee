/*
 * Owns the item views and spreads them over the bar at layout, each centred vertically at its own
 * size.
 */
#include "platform/ui/Toolbar.h"

namespace vl {

void Toolbar::setBackgroundImage(StretchableImage image) {
    background_ = std::move(image);
    setNeedsDisplay();
}

void Toolbar::setItems(std::vector<ViewPtr> items) {
    for (auto& v : items_) v->removeFromSuperview();
    items_ = std::move(items);
    for (auto& v : items_) addSubview(v);
    setNeedsLayout();
}

void Toolbar::layoutSubviews() {
    if (items_.empty()) return;
    double total = 0;
    for (auto& v : items_) total += v->frame().width();
    // One gap before, between and after the items: three items of 40 in a width of 320 give (320 -
    // 120) / 4 = 50, so they start at 50, 140 and 230.
    double gap = (bounds().width() - total) / (items_.size() + 1);
    double x = gap;
    for (auto& v : items_) {
        Rect f = v->frame();
        v->setFrame({x, (bounds().height() - f.height()) / 2, f.width(), f.height()});
        x += f.width() + gap;
    }
}

void Toolbar::draw(Canvas& canvas, const Rect& rect) {
    if (background_) canvas.drawStretchableImage(background_, rect);
}

}  // namespace vl
