/*
 * Scrolls by moving the bounds origin, so subviews keep their frames and shift together. The drag
 * recognizer calls dragBegan, then dragTo for the moves, then dragEnded. dragTo clamps and goes
 * through setContentOffset, which places the indicators and notifies subclasses through
 * scrollViewDidScroll.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/ui/ScrollDragRecognizer.h"

namespace vl {

namespace {
constexpr double kIndicatorThickness = 3;
const Color kIndicatorColor{0, 0, 0, 0.45f};
}  // namespace

ScrollView::ScrollView(const Rect& frame) : View(frame), drag_(std::make_shared<ScrollDragRecognizer>()) {
    setClipsToBounds(true);
    addGestureRecognizer(drag_);
}

ScrollView::~ScrollView() = default;

void ScrollView::setContentSize(Size size) {
    contentSize_ = {std::max(0.0, size.width), std::max(0.0, size.height)};
    setNeedsDisplay();
}

Point ScrollView::maximumContentOffset() const {
    return {std::max(0.0, contentSize_.width - bounds().width()), std::max(0.0, contentSize_.height - bounds().height())};
}

void ScrollView::setContentOffset(Point offset, bool) {
    // An unchanged offset stops here, so a drag held against an edge does not notify subclasses
    // again.
    if (offset == contentOffset()) return;
    setBounds({offset, bounds().size});
    placeIndicators();
    scrollViewDidScroll();
}

void ScrollView::setScrollEnabled(bool on) {
    scrollEnabled_ = on;
    drag_->setEnabled(on);
}

void ScrollView::dragBegan() {
    dragging_ = true;
    auto indicator = [this](ViewPtr& v, bool wanted) {
        if (!wanted) return;
        // The indicator is built at the first drag that needs it and kept for later ones.
        if (!v) {
            v = std::make_shared<View>();
            v->setBackgroundColor(kIndicatorColor);
            v->setUserInteractionEnabled(false);
        }
        addSubview(v);  // on top of the content
    };
    indicator(horizontalIndicator_, showsHorizontal_ && canScrollHorizontally());
    indicator(verticalIndicator_, showsVertical_ && canScrollVertically());
    placeIndicators();
}

void ScrollView::dragTo(Point offset) {
    Point max = maximumContentOffset();
    // The maximum is at least 0, so the clamp range is never reversed.
    setContentOffset({std::clamp(offset.x, 0.0, max.x), std::clamp(offset.y, 0.0, max.y)});
}

void ScrollView::dragEnded() {
    dragging_ = false;
    for (ViewPtr* v : {&horizontalIndicator_, &verticalIndicator_})
        if (*v && (*v)->superview() == this) (*v)->removeFromSuperview();
}

void ScrollView::placeIndicators() {
    if (!dragging_) return;
    Rect b = bounds();
    if (horizontalIndicator_ && horizontalIndicator_->superview() == this && contentSize_.width > 0) {
        // The length is the share of the content in view, and frames are in content coordinates,
        // hence the added minX. With a view 100 wide, content 400 and offset 150, len is 25 and x
        // is 150 + 75 * 150 / 300 = 187.5.
        double len = b.width() * b.width() / contentSize_.width;
        double x = b.minX() + (b.width() - len) * (b.minX() / std::max(1.0, maximumContentOffset().x));
        horizontalIndicator_->setFrame({x, b.maxY() - kIndicatorThickness - 1, len, kIndicatorThickness});
    }
    if (verticalIndicator_ && verticalIndicator_->superview() == this && contentSize_.height > 0) {
        double len = b.height() * b.height() / contentSize_.height;
        // The max with 1 keeps the divisor above zero when the content fits the view.
        double y = b.minY() + (b.height() - len) * (b.minY() / std::max(1.0, maximumContentOffset().y));
        verticalIndicator_->setFrame({b.maxX() - kIndicatorThickness - 1, y, kIndicatorThickness, len});
    }
}

}  // namespace vl
