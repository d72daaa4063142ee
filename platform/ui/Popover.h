#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

namespace vl {

class Popover;
class PopoverOverlayView;

// Where the arrow points, seen from the bubble; combinable for the allowed directions.
enum PopoverArrowDirection : unsigned {
    PopoverArrowDirectionUnknown = 0,
    PopoverArrowDirectionUp = 1u << 0,
    PopoverArrowDirectionDown = 1u << 1,
    PopoverArrowDirectionLeft = 1u << 2,
    PopoverArrowDirectionRight = 1u << 3,
    PopoverArrowDirectionAny = 0xf,
};

// Told about closings by a touch outside the popover (not about dismissPopoverAnimated).
class PopoverDelegate {
public:
    virtual ~PopoverDelegate() = default;
    // False keeps the popover open.
    virtual bool popoverControllerShouldDismissPopover(Popover*) { return true; }
    virtual void popoverControllerDidDismissPopover(Popover*) {}
};

// A content view controller's view, at the content size, in a bubble whose arrow points at an anchor
// rectangle. While shown it lies above the whole window: a touch in the bubble goes to the content; a touch
// outside that lands in one of the pass-through views (or their subviews) goes to the view under it and
// leaves the popover open; any other touch outside closes it (if the delegate agrees) and goes no further.
class Popover {
public:
    static constexpr double kFadeDuration = 0.2;
    static constexpr double kContentInset = 6;   // bubble edge to content
    static constexpr double kArrowLength = 18;   // how far the arrow reaches out of the bubble
    static constexpr double kArrowWidth = 36;
    static constexpr double kScreenMargin = 4;

    explicit Popover(std::shared_ptr<ViewController> content);
    ~Popover();  // closes at once
    Popover(const Popover&) = delete;
    Popover& operator=(const Popover&) = delete;

    ViewController* contentViewController() const { return content_.get(); }
    // The content's own contentSizeForViewInPopover unless set here.
    Size popoverContentSize() const;
    void setPopoverContentSize(Size size);

    PopoverDelegate* delegate() const { return delegate_; }
    void setDelegate(PopoverDelegate* delegate) { delegate_ = delegate; }  // not owned
    // Not owned; a view that goes away drops out of the list.
    void setPassthroughViews(const std::vector<View*>& views);
    std::vector<View*> passthroughViews() const;

    bool isPopoverVisible() const { return visible_; }
    // The direction the shown arrow points (Unknown while hidden).
    PopoverArrowDirection popoverArrowDirection() const { return visible_ ? arrow_ : PopoverArrowDirectionUnknown; }

    // rect is in inView's bounds coordinates; inView must be on a window. Fades in when animated. Shown
    // again while visible, it moves to the new anchor.
    void presentPopoverFromRect(const Rect& rect, View* inView, unsigned arrowDirections, bool animated);
    // Closed at once, or faded out when animated (it takes no touches while it fades).
    void dismissPopoverAnimated(bool animated);

    // Window points of the bubble and of the content while shown (tests, placement).
    Rect bubbleFrame() const { return bubble_; }
    Rect contentFrame() const;
    // The view above the window while shown.
    View* overlayView() const;

private:
    friend class PopoverOverlayView;
    struct Placement {
        PopoverArrowDirection arrow;
        Rect bubble;
    };
    static Placement place(const Rect& anchor, Size bubbleSize, const Rect& screen, unsigned allowed);
    bool isPassthrough(const View* view) const;
    void closeFromOutsideTouch();
    void close(bool animated);

    std::shared_ptr<ViewController> content_;
    Size contentSize_;
    PopoverDelegate* delegate_ = nullptr;
    struct Passthrough {
        View* view;
        std::weak_ptr<View> weak;
        bool shared;
    };
    std::vector<Passthrough> passthrough_;
    std::shared_ptr<PopoverOverlayView> overlay_;
    bool visible_ = false;
    PopoverArrowDirection arrow_ = PopoverArrowDirectionUnknown;
    Rect bubble_;
    double arrowOffset_ = 0;  // along the arrow's edge, from the bubble's origin, to the arrow's middle
    unsigned generation_ = 0;  // a later presentation cancels a pending fade-out removal
};

}  // namespace vl
