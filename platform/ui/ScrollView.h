#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace vl {

class ScrollDragRecognizer;

// A view whose content (its subviews, in bounds coordinates) is larger than itself: the content offset is the
// bounds origin. A finger dragged more than kDragSlop points along a scrollable direction scrolls the
// content with it, clamped to the content size; that drag cancels the touch in the subview it began on, so a
// drag never counts as a tap there (controls keep their own touches: a slider in a scroll view still slides).
// Touches on the scroll view's own background go no further. Subviews are clipped to its bounds.
class ScrollView : public View {
public:
    static constexpr double kDragSlop = 10;

    explicit ScrollView(const Rect& frame = {});
    ~ScrollView() override;
    std::string className() const override { return "ScrollView"; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    // From code the offset is taken as given (the next drag starts from it and clamps); animated or not, the
    // new offset holds at once.
    void setContentOffset(Point offset, bool animated = false);
    // The largest offset a drag reaches: the content size less the bounds size, at least 0.
    Point maximumContentOffset() const;
    bool canScrollHorizontally() const { return contentSize_.width > bounds().width(); }
    bool canScrollVertically() const { return contentSize_.height > bounds().height(); }

    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on);
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool on) { showsHorizontal_ = on; }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool on) { showsVertical_ = on; }
    bool isDragging() const { return dragging_; }

    void touchesBegan(const std::set<Touch*>&, const Event&) override {}
    void touchesMoved(const std::set<Touch*>&, const Event&) override {}
    void touchesEnded(const std::set<Touch*>&, const Event&) override {}
    void touchesCancelled(const std::set<Touch*>&, const Event&) override {}

protected:
    // After every change of the content offset (subclasses place their content).
    virtual void scrollViewDidScroll() {}

private:
    friend class ScrollDragRecognizer;
    void dragBegan();
    void dragTo(Point offset);
    void dragEnded();
    void placeIndicators();

    Size contentSize_;
    bool scrollEnabled_ = true;
    bool showsHorizontal_ = true;
    bool showsVertical_ = true;
    bool dragging_ = false;
    std::shared_ptr<ScrollDragRecognizer> drag_;
    ViewPtr horizontalIndicator_, verticalIndicator_;  // in the content while dragging
};

}  // namespace vl
