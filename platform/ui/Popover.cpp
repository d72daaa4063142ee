/*
 * Shows a view controller's view in a bubble beside an anchor and takes it away again. Presenting
 * converts the anchor to window points, lets place() choose the side, stores bubble, arrow and
 * arrow offset for the overlay view to draw, and then puts that overlay on the window. Every
 * closing goes through close(), which does nothing unless the popover is visible. The overlay is
 * kept and reused between presentations, so visible_ and generation_ tell a late fade-out whether
 * it may still remove it.
 */
#include "platform/ui/Popover.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/ui/PopoverOverlayView.h"
#include "platform/ui/Window.h"

namespace vl {

Popover::Popover(std::shared_ptr<ViewController> content) : content_(std::move(content)) {}

Popover::~Popover() {
    // close() returns early when the popover is already fading out, so the overlay is removed
    // below in any case. It is detached first because others may still hold it, and it must not
    // reach back to a destroyed owner.
    close(false);
    if (overlay_) {
        overlay_->detachOwner();
        overlay_->removeFromSuperview();  // also one still fading out
    }
}

Size Popover::popoverContentSize() const {
    // Both sides must be positive for the set size to count; 300 by 0 falls back to the content's
    // own size.
    if (contentSize_.width > 0 && contentSize_.height > 0) return contentSize_;
    return content_ ? content_->contentSizeForViewInPopover() : Size{};
}

void Popover::setPopoverContentSize(Size size) { contentSize_ = size; }

void Popover::setPassthroughViews(const std::vector<View*>& views) {
    passthrough_.clear();
    // A view owned through shared_ptr counts only while it lives; one that never was (a window on the stack)
    // is taken as it is.
    for (View* v : views)
        if (v) passthrough_.push_back({v, v->weak_from_this(), !v->weak_from_this().expired()});
}

std::vector<View*> Popover::passthroughViews() const {
    std::vector<View*> out;
    for (const Passthrough& p : passthrough_)
        if (!p.shared || !p.weak.expired()) out.push_back(p.view);
    return out;
}

bool Popover::isPassthrough(const View* view) const {
    if (!view) return false;
    for (View* p : passthroughViews())
        if (view->isDescendantOf(p)) return true;
    return false;
}

Rect Popover::contentFrame() const {
    // bubble_ keeps its last value after closing, hence the check.
    if (!visible_) return {};
    Size c = popoverContentSize();
    return {bubble_.minX() + kContentInset, bubble_.minY() + kContentInset, c.width, c.height};
}

View* Popover::overlayView() const { return visible_ ? overlay_.get() : nullptr; }

Popover::Placement Popover::place(const Rect& anchor, Size size, const Rect& screen, unsigned allowed) {
    // A mask with no known direction means any, so the loop below tries at least one candidate.
    if ((allowed & PopoverArrowDirectionAny) == 0) allowed = PopoverArrowDirectionAny;
    auto clampAxis = [](double pos, double len, double lo, double hi) {
        // std::clamp needs a lower bound no greater than the upper, which fails here. A length of
        // 120 in 0 to 100 starts at -10.
        if (len >= hi - lo) return lo + (hi - lo - len) / 2;  // larger than the screen: centred
        return std::clamp(pos, lo, hi - len);
    };
    auto candidate = [&](PopoverArrowDirection d) -> Rect {
        // Both axes start centred on the anchor and kept on screen; the switch then replaces the
        // one along the arrow without clamping, so a side with too little room fails the fit test.
        // Up puts the bubble below the anchor: for an anchor from x 100 to 140 and y 50 to 70, a
        // 200 by 100 bubble lands at x 20, y 88.
        double x = clampAxis(anchor.midX() - size.width / 2, size.width, screen.minX(), screen.maxX());
        double y = clampAxis(anchor.midY() - size.height / 2, size.height, screen.minY(), screen.maxY());
        switch (d) {
            case PopoverArrowDirectionUp: y = anchor.maxY() + kArrowLength; break;
            case PopoverArrowDirectionDown: y = anchor.minY() - kArrowLength - size.height; break;
            case PopoverArrowDirectionLeft: x = anchor.maxX() + kArrowLength; break;
            default: x = anchor.minX() - kArrowLength - size.width; break;
        }
        return {x, y, size.width, size.height};
    };
    auto area = [](const Rect& r) { return r.width() * r.height(); };
    // The first allowed direction whose bubble fits on the screen; else the one showing most of it.
    const PopoverArrowDirection order[] = {PopoverArrowDirectionUp, PopoverArrowDirectionDown,
                                           PopoverArrowDirectionLeft, PopoverArrowDirectionRight};
    Placement best{PopoverArrowDirectionUnknown, {}};
    // Below any real area, so even a candidate wholly off the screen is taken as the first best.
    double bestArea = -1;
    for (PopoverArrowDirection d : order) {
        if (!(allowed & d)) continue;
        Rect r = candidate(d);
        double shown = area(r.intersection(screen));
        // The small tolerance keeps rounding in the two areas from rejecting a bubble that fits
        // exactly.
        if (shown >= area(r) - 1e-9) return {d, r};
        if (shown > bestArea) {
            bestArea = shown;
            best = {d, r};
        }
    }
    // Pushed onto the screen, even if it then covers part of the anchor.
    Rect& r = best.bubble;
    r = {clampAxis(r.minX(), r.width(), screen.minX(), screen.maxX()),
         clampAxis(r.minY(), r.height(), screen.minY(), screen.maxY()), r.width(), r.height()};
    return best;
}

void Popover::presentPopoverFromRect(const Rect& rect, View* inView, unsigned arrowDirections, bool animated) {
    Window* window = inView ? inView->window() : nullptr;
    if (!window || !content_) {
        logLine("Popover: cannot be shown from a view that is not on screen");
        return;
    }
    Size c = popoverContentSize();
    Size bubbleSize{c.width + 2 * kContentInset, c.height + 2 * kContentInset};
    Rect anchor = inView->convertRectToView(rect, nullptr);
    Rect screen = window->bounds().insetBy(kScreenMargin, kScreenMargin);
    screen.origin = {kScreenMargin, kScreenMargin};
    Placement pl = place(anchor, bubbleSize, screen, arrowDirections);
    arrow_ = pl.arrow;
    bubble_ = pl.bubble;
    // The arrow's middle points at the anchor's middle as far as the bubble's straight edge allows.
    const double edgeRoom = kArrowWidth / 2 + 8;
    bool vertical = arrow_ == PopoverArrowDirectionUp || arrow_ == PopoverArrowDirectionDown;
    double along = vertical ? anchor.midX() - bubble_.minX() : anchor.midY() - bubble_.minY();
    double length = vertical ? bubble_.width() : bubble_.height();
    // With an edge room of 26, a bubble 200 wide keeps the offset between 26 and 174, so an anchor
    // middle at 10 gives 26. A side of 52 or less has no such range and takes its middle.
    arrowOffset_ = length > 2 * edgeRoom ? std::clamp(along, edgeRoom, length - edgeRoom) : length / 2;

    // Read before visible_ is set: showing a visible popover again only moves it, and the content
    // gets no second pair of appear calls.
    bool wasVisible = visible_;
    if (!overlay_) overlay_ = std::make_shared<PopoverOverlayView>(this);
    ++generation_;
    overlay_->setFrame(window->bounds());
    View* contentView = content_->view();
    contentView->setFrame({bubble_.minX() + kContentInset, bubble_.minY() + kContentInset, c.width, c.height});
    if (contentView->superview() != overlay_.get()) overlay_->addSubview(content_->viewPtr());
    visible_ = true;
    if (!wasVisible) content_->viewWillAppear(animated);
    // An overlay not yet on this window starts transparent so that it can fade in; one already
    // there keeps its alpha, so moving a visible popover does not make it blink.
    if (overlay_->superview() != window) overlay_->setAlpha(0);
    window->addOverlay(overlay_);  // also brings one still fading out back to the top
    overlay_->setNeedsDisplay();
    if (animated) View::animate(kFadeDuration, AnimationCurve::EaseInOut, [o = overlay_.get()] { o->setAlpha(1); });
    else overlay_->setAlpha(1);
    if (!wasVisible) content_->viewDidAppear(animated);
}

void Popover::dismissPopoverAnimated(bool animated) { close(animated); }

void Popover::close(bool animated) {
    if (!visible_) return;
    // Cleared before the content is told, so a dismissal made from viewWillDisappear returns at
    // once instead of closing twice.
    visible_ = false;
    content_->viewWillDisappear(animated);
    std::shared_ptr<PopoverOverlayView> overlay = overlay_;
    if (!animated || !overlay->window()) {
        overlay->setAlpha(0);
        overlay->removeFromSuperview();
    } else {
        // The model alpha is 0 at once, so the fading bubble takes no touches.
        unsigned gen = ++generation_;
        std::weak_ptr<PopoverOverlayView> weak = overlay;
        // The completion handler reaches the popover through the overlay's owner rather than
        // through this, because the popover may be destroyed during the fade; its destructor
        // clears that owner.
        View::animate(kFadeDuration, AnimationCurve::EaseInOut, [o = overlay.get()] { o->setAlpha(0); },
                      [weak, gen](bool) {
                          // Unless the popover has been shown again meanwhile.
                          auto o = weak.lock();
                          Popover* p = o ? o->owner() : nullptr;
                          if (p && p->generation_ == gen && !p->visible_) o->removeFromSuperview();
                      });
    }
    content_->viewDidDisappear(animated);
}

void Popover::closeFromOutsideTouch() {
    if (!visible_) return;
    if (delegate_ && !delegate_->popoverControllerShouldDismissPopover(this)) return;
    // Closes before telling the delegate, which therefore already finds isPopoverVisible() false,
    // though the fade may still be running.
    close(true);
    if (delegate_) delegate_->popoverControllerDidDismissPopover(this);
}

}  // namespace vl
