/*
 * Draws a popover's bubble and arrow from the geometry its owner computed, and decides where each
 * touch on the window goes. The hit test offers a point to the content first, then keeps it if it
 * lies on the bubble's border, then looks at what is beneath to see whether a pass-through view
 * would get it. Whatever is left comes back to this view, whose touchesBegan asks the owner to
 * close. Each entry point checks owner_, since the overlay can outlive its popover.
 */
#include "platform/ui/PopoverOverlayView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/ui/ImageCache.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Window.h"

namespace vl {

namespace {

constexpr double kBubbleShadow = 13;  // the bubble image's margin around the panel
constexpr double kBubbleCap = 31;
const Color kBubbleFill{0.14f, 0.15f, 0.16f, 0.97f};

// The bundle's interface images are drawn at twice their point size, also those without "@2x" in the name.
ImagePtr skinImage(const std::string& name) {
    static std::map<std::string, ImagePtr> images;
    // A name that loads no image is stored as null too, so it is looked up in the bundle only
    // once.
    auto it = images.find(name);
    if (it != images.end()) return it->second;
    ImagePtr image = ImageCache::named(name);
    if (image && image->scale() == 1.0) image = image->withScale(2.0);
    return images[name] = image;
}

}  // namespace

View* PopoverOverlayView::hitTest(Point p, const Event* event) {
    // Returning null while hidden or fading lets touches fall through to what lies beneath.
    if (!owner_ || !owner_->isPopoverVisible() || isHidden() || alpha() <= 0.01) return nullptr;
    // The content first, then the bubble's own border (swallowed).
    for (auto it = subviews().rbegin(); it != subviews().rend(); ++it) {
        View* child = it->get();
        // Moves the point into the child's own coordinates, counting a shifted bounds origin: x
        // 120 with the frame at 100 and bounds at 30 becomes 50.
        Point q{p.x - child->frame().minX() + child->bounds().minX(), p.y - child->frame().minY() + child->bounds().minY()};
        if (View* hit = child->hitTest(q, event)) return hit;
    }
    if (owner_->bubbleFrame().contains(p)) return this;
    // Null gives the touch up to the views beneath, while returning this captures it so that
    // touchesBegan can close the popover.
    if (owner_->isPassthrough(hitBeneath(p, event))) return nullptr;
    return this;
}

View* PopoverOverlayView::hitBeneath(Point p, const Event* event) const {
    Window* w = window();
    if (!w) return nullptr;
    const auto& overlays = w->overlays();
    auto self = std::find_if(overlays.rbegin(), overlays.rend(), [&](const ViewPtr& v) { return v.get() == this; });
    // The reverse order runs from the top overlay down, so the one after this is the next lower.
    // If this view is not in the list, all overlays are tried.
    for (auto it = self == overlays.rend() ? overlays.rbegin() : std::next(self); it != overlays.rend(); ++it) {
        View* o = it->get();
        if (View* hit = o->hitTest({p.x - o->frame().minX(), p.y - o->frame().minY()}, event)) return hit;
    }
    return w->hitTest(p, event);
}

void PopoverOverlayView::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    if (!owner_) return;
    for (Touch* t : touches) {
        // One touch inside the bubble is enough to keep the popover open, even if others in the
        // same set landed outside.
        if (owner_->bubbleFrame().contains(t->locationInView(this))) return;  // on the bubble's border
    }
    owner_->closeFromOutsideTouch();
}

void PopoverOverlayView::draw(Canvas& canvas, const Rect&) {
    if (!owner_) return;
    const Rect b = owner_->bubbleFrame();
    const PopoverArrowDirection dir = owner_->arrow_;
    const double off = owner_->arrowOffset_;
    const double len = Popover::kArrowLength, half = Popover::kArrowWidth / 2;
    // The arrow's image overlaps the bubble by one point, so no seam shows.
    Rect arrow;
    const char* arrowName = nullptr;
    switch (dir) {
        case PopoverArrowDirectionUp:
            // With the bubble at x 20 and an offset of 100, the arrow covers x 102 to 138 and
            // starts 18 points above the bubble.
            arrow = {b.minX() + off - half, b.minY() - len, 2 * half, len + 1};
            arrowName = "popoverArrowUp.png";
            break;
        case PopoverArrowDirectionDown:
            arrow = {b.minX() + off - half, b.maxY() - 1, 2 * half, len + 1};
            arrowName = "popoverArrowDown.png";
            break;
        case PopoverArrowDirectionLeft:
            arrow = {b.minX() - len, b.minY() + off - half, len + 1, 2 * half};
            arrowName = "popoverArrowLeft.png";
            break;
        case PopoverArrowDirectionRight:
            arrow = {b.maxX() - 1, b.minY() + off - half, len + 1, 2 * half};
            arrowName = "popoverArrowRight.png";
            break;
        default: break;
    }
    ImagePtr bg = skinImage("popoverBg.png");
    ImagePtr arrowImage = arrowName ? skinImage(arrowName) : nullptr;
    // If either image is missing, the whole shape is drawn by hand, so a bitmap bubble never gets
    // a hand-drawn arrow. Without a direction only the background is needed.
    if (!bg || (arrowName && !arrowImage)) {
        drawFallbackBubble(canvas);
        return;
    }
    // The image is drawn larger by its shadow margin so that the panel inside it matches the
    // bubble: 200 by 100 becomes 226 by 126. The arrow follows, to cover the border where they
    // overlap.
    canvas.drawStretchableImage(StretchableImage(bg, kBubbleCap, kBubbleCap), b.insetBy(-kBubbleShadow, -kBubbleShadow));
    if (arrowImage) canvas.drawImage(arrowImage, arrow);
}

// The same shape drawn with cairo, for a bundle without the popover images.
void PopoverOverlayView::drawFallbackBubble(Canvas& canvas) const {
    const Rect b = owner_->bubbleFrame();
    const double r = 8, off = owner_->arrowOffset_;
    const double len = Popover::kArrowLength, half = Popover::kArrowWidth / 2;
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    // Keeps cairo from joining an earlier current point to the first arc. The four arcs then run
    // clockwise from the top right corner, and cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.maxX() - r, b.minY() + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.maxX() - r, b.maxY() - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.minX() + r, b.maxY() - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.minX() + r, b.minY() + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, kBubbleFill.r, kBubbleFill.g, kBubbleFill.b, kBubbleFill.a);
    cairo_fill(cr);
    // The fill above emptied the path, so the arrow is a new triangle in the same colour. Its base
    // lies one point inside the bubble and its tip kArrowLength outside.
    switch (owner_->arrow_) {
        case PopoverArrowDirectionUp:
            cairo_move_to(cr, b.minX() + off - half, b.minY() + 1);
            cairo_line_to(cr, b.minX() + off, b.minY() - len);
            cairo_line_to(cr, b.minX() + off + half, b.minY() + 1);
            break;
        case PopoverArrowDirectionDown:
            cairo_move_to(cr, b.minX() + off - half, b.maxY() - 1);
            cairo_line_to(cr, b.minX() + off, b.maxY() + len);
            cairo_line_to(cr, b.minX() + off + half, b.maxY() - 1);
            break;
        case PopoverArrowDirectionLeft:
            cairo_move_to(cr, b.minX() + 1, b.minY() + off - half);
            cairo_line_to(cr, b.minX() - len, b.minY() + off);
            cairo_line_to(cr, b.minX() + 1, b.minY() + off + half);
            break;
        case PopoverArrowDirectionRight:
            cairo_move_to(cr, b.maxX() - 1, b.minY() + off - half);
            cairo_line_to(cr, b.maxX() + len, b.minY() + off);
            cairo_line_to(cr, b.maxX() - 1, b.minY() + off + half);
            break;
        default: break;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace vl
