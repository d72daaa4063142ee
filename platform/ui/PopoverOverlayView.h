#pragma once

#include "platform/ui/View.h"

namespace vl {

class Popover;

// The window-sized view a shown popover lies in: it draws the bubble and the arrow and holds the content
// view; its hit test sends outside touches to the pass-through views beneath or keeps them to close.
class PopoverOverlayView : public View {
public:
    explicit PopoverOverlayView(Popover* owner) : owner_(owner) {}
    std::string className() const override { return "PopoverView"; }

    Popover* owner() const { return owner_; }
    void detachOwner() { owner_ = nullptr; }
    View* hitTest(Point p, const Event* event) override;
    // An outside touch closes the popover; it and the rest of it go no further.
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>&, const Event&) override {}
    void touchesEnded(const std::set<Touch*>&, const Event&) override {}
    void touchesCancelled(const std::set<Touch*>&, const Event&) override {}
    void draw(Canvas& canvas, const Rect& rect) override;

private:
    // What the window would hit at p (window points) if this overlay were not there.
    View* hitBeneath(Point p, const Event* event) const;
    void drawFallbackBubble(Canvas& canvas) const;

    Popover* owner_;  // cleared when the popover goes
};

}  // namespace vl
