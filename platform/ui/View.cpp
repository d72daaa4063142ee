/*
 * Implements the view tree: its geometry, touch routing, layout, drawing and animation. frame_
 * holds the rectangle before the transform, and frame() derives the visible box from it. Setters
 * store the final value at once and, inside an animate() block, also record where the change
 * started; compose() then draws the value in between for the current time. Changes ask the window
 * to compose again, so they cost nothing on a view without a window. Superviews hold their
 * subviews by shared pointer, while the way back up is a bare pointer that must be cleared on
 * removal.
 */
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>

#include "platform/base/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"

namespace vl {

namespace {

// The animation block being collected by View::animate (nested blocks: the innermost wins).
struct AnimationContext {
    double duration = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    // Read once per block, so that all changes made in the block run in step.
    double start = 0;
};
std::vector<AnimationContext>& contexts() {
    static std::vector<AnimationContext> stack;
    return stack;
}
// The latest end of any animation block so far. It only grows, and stopping an animation early
// does not bring it back.
double& latestEnd() {
    static double t = 0;
    return t;
}

// Maps elapsed time from 0 to 1 onto progress from 0 to 1. At half time EaseIn gives 0.25, EaseOut
// 0.75 and the other two 0.5.
double ease(AnimationCurve curve, double t) {
    switch (curve) {
        case AnimationCurve::Linear: return t;
        case AnimationCurve::EaseIn: return t * t;
        case AnimationCurve::EaseOut: return t * (2 - t);
        case AnimationCurve::EaseInOut: break;
    }
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

// The box around the four corners of r once each is mapped.
template <typename Map>
Rect boxOfCorners(const Rect& r, Map map) {
    const Point corners[] = {map(r.origin), map({r.maxX(), r.minY()}), map({r.minX(), r.maxY()}), map({r.maxX(), r.maxY()})};
    double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

View::View() = default;
View::View(const Rect& frame) : frame_(frame) {}

View::~View() {
    // Others may still hold a subview or a recogniser, so their bare pointers to this view must
    // not be left behind.
    for (auto& child : subviews_) child->superview_ = nullptr;
    for (auto& r : recognizers_) r->view_ = nullptr;
}

Rect View::frame() const { return boxInSuperview({{0, 0}, frame_.size}, frame_); }

void View::setFrame(const Rect& frame) {
    if (transform_.isIdentity()) {
        setUntransformedFrame(frame);
        return;
    }
    // Bounds whose turned box is the frame: W = |a| w + |c| h, H = |b| w + |d| h. A map that leaves no single
    // answer (an eighth turn) keeps the bounds and moves the centre.
    const double a = std::fabs(transform_.a), b = std::fabs(transform_.b), c = std::fabs(transform_.c),
                 d = std::fabs(transform_.d);
    // A quarter turn has |a| = |d| = 0 and |b| = |c| = 1, so det is -1, and a frame of 100 by 40
    // gives bounds 40 wide and 100 high.
    const double det = a * d - c * b;
    Size size = frame_.size;
    if (std::fabs(det) > 1e-12)
        size = {std::max(0.0, (d * frame.width() - c * frame.height()) / det),
                std::max(0.0, (a * frame.height() - b * frame.width()) / det)};
    // The transform adds its translation again when the frame is read, so it is taken out here.
    const Point centre{frame.midX() - transform_.tx, frame.midY() - transform_.ty};
    setUntransformedFrame({centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height});
}

void View::setUntransformedFrame(const Rect& frame) {
    if (frame == frame_) return;
    // Must be read before beginAnimatedChange() restarts frameAnim_ and before frame_ changes. A
    // move from 0 to 100 that is redirected while it shows 50 goes on from 50 instead of jumping.
    Rect before = presentationUntransformedFrame();
    bool resized = frame.size != frame_.size;
    if (beginAnimatedChange(frameAnim_)) frameAnim_.from = before;
    frame_ = frame;
    // A pure move keeps the inner layout valid; only a new size asks for another one.
    if (resized) setNeedsLayout();
    setNeedsDisplay();
}

// A new size grows or shrinks the view about its centre. The origin scrolls the content, is not
// animated and leaves the frame where it is.
void View::setBounds(const Rect& bounds) {
    boundsOrigin_ = bounds.origin;
    if (bounds.size != frame_.size) {
        Point c = center();
        setUntransformedFrame({c.x - bounds.width() / 2, c.y - bounds.height() / 2, bounds.width(), bounds.height()});
    }
    setNeedsDisplay();
}

void View::setCenter(Point c) {
    setUntransformedFrame({c.x - frame_.width() / 2, c.y - frame_.height() / 2, frame_.width(), frame_.height()});
}

void View::setTransform(const AffineTransform& transform) {
    if (transform == transform_) return;
    // frame_ stays as it is, but frame() now reports the box of the newly transformed view.
    transform_ = transform;
    setNeedsDisplay();
}

void View::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    setNeedsDisplay();
}

void View::setAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == alpha_) return;
    // The alpha seen right now, read before the animation is restarted, as in
    // setUntransformedFrame().
    double before = presentationAlpha();
    if (beginAnimatedChange(alphaAnim_)) alphaAnim_.from = before;
    alpha_ = alpha;
    setNeedsDisplay();
}

void View::setBackgroundColor(const Color& color) {
    background_ = color;
    setNeedsDisplay();
}

void View::setBackgroundPattern(ImagePtr image) {
    pattern_ = std::move(image);
    setNeedsDisplay();
}

void View::setClipsToBounds(bool clips) {
    clips_ = clips;
    setNeedsDisplay();
}

double View::contentScaleFactor() const {
    // A positive scale set on the view wins over the window's.
    if (contentScale_ > 0) return contentScale_;
    Window* w = window();
    return w ? w->scale() : 1.0;
}

void View::setLayerContents(ImagePtr image) {
    layerContents_ = std::move(image);
    setNeedsDisplay();
}

// Hierarchy

void View::addSubview(ViewPtr view) { insertSubview(std::move(view), subviews_.size()); }

void View::insertSubview(ViewPtr view, size_t index) {
    // Refuses a null view, the view itself and its own ancestors, since a cycle would make the
    // walks up and down the tree endless.
    if (!view || view.get() == this || isDescendantOf(view.get())) return;
    ViewPtr keep = view;  // removing from the old superview must not destroy it
    Window* oldWindow = view->window();
    if (view->superview_) view->superview_->detach(view.get());
    // Clamped only after the detach, which may have shortened this very list: moving the first of
    // three subviews to index 3 finds two left and uses 2.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = this;
    view->didMoveToSuperview();
    // A move within one window, or between trees without one, brings no window notice.
    if (view->window() != oldWindow) view->notifyMovedToWindow();
    setNeedsDisplay();
}

void View::bringSubviewToFront(View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    // Shifts one view to the end and keeps the order of the others: A, B, C with A brought forward
    // becomes B, C, A.
    std::rotate(it, it + 1, subviews_.end());
    setNeedsDisplay();
}

void View::sendSubviewToBack(View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    std::rotate(subviews_.begin(), it, it + 1);
    setNeedsDisplay();
}

void View::removeFromSuperview() {
    if (!superview_) return;
    // Needs the view to be owned by a shared pointer.
    ViewPtr keep = shared_from_this();  // the caller may hold no reference of its own
    // Window and superview are both used before the detach, because the way up is gone after it.
    Window* oldWindow = window();
    superview_->setNeedsDisplay();
    superview_->detach(this);
    didMoveToSuperview();
    if (oldWindow) notifyMovedToWindow();
    // Let the view live until the event is over, so a handler that removes its own view can finish.
    RunLoop::main().autorelease(keep);
}

void View::detach(View* child) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == child; });
    if (it == subviews_.end()) {
        // A view not found among the subviews may be one of a window's overlays, which the window
        // keeps apart.
        if (auto* w = dynamic_cast<Window*>(this)) w->detachOverlay(child);
        return;
    }
    child->superview_ = nullptr;
    subviews_.erase(it);
}

// Tells the view first and then its whole subtree, as a move to another window changes it for
// every descendant.
void View::notifyMovedToWindow() {
    didMoveToWindow();
    for (auto& child : subviews_) child->notifyMovedToWindow();
}

// Walks to the top of the tree; the answer is null unless a Window stands there. A Window finds
// itself.
Window* View::window() const {
    const View* v = this;
    while (v->superview_) v = v->superview_;
    return dynamic_cast<Window*>(const_cast<View*>(v));
}

bool View::isDescendantOf(const View* ancestor) const {
    // The walk starts at the view itself, so a view counts as its own descendant.
    for (const View* v = this; v; v = v->superview_)
        if (v == ancestor) return true;
    return false;
}

View* View::viewWithTag(int tag) {
    // Depth first with the view itself before its subviews, so the first match in that order wins
    // when tags repeat.
    if (tag_ == tag) return this;
    for (auto& child : subviews_)
        if (View* found = child->viewWithTag(tag)) return found;
    return nullptr;
}

View* View::viewWithName(const std::string& name) {
    if (name_ == name) return this;
    for (auto& child : subviews_)
        if (View* found = child->viewWithName(name)) return found;
    return nullptr;
}

// Coordinates

Rect View::boxInSuperview(const Rect& local, const Rect& f) const {
    // Both rectangles leave the bounds origin out: local is measured from the view's top left
    // corner, and f is the frame before the transform. Passing f in lets the caller ask about a
    // frame in mid-animation.
    if (transform_.isIdentity()) return local.offsetBy(f.minX(), f.minY());
    const Point centre = f.center();
    return boxOfCorners(local, [&](Point p) {
        Point q = transform_.apply({p.x - f.width() / 2, p.y - f.height() / 2});
        return Point{q.x + centre.x, q.y + centre.y};
    });
}

Point View::pointToSuperview(Point p) const {
    // With bounds origin (0, 30) and an untransformed frame at (10, 20), point (5, 40) lies at (5,
    // 10) from the corner and so at (15, 30) in the superview.
    p = {p.x - boundsOrigin_.x, p.y - boundsOrigin_.y};
    if (transform_.isIdentity()) return {p.x + frame_.minX(), p.y + frame_.minY()};
    // The transform works about the view's centre, so the point is first measured from there.
    Point q = transform_.apply({p.x - frame_.width() / 2, p.y - frame_.height() / 2});
    return {q.x + frame_.midX(), q.y + frame_.midY()};
}

// The exact reverse of pointToSuperview(): the frame and transform are undone first, the bounds
// origin is added last.
Point View::pointFromSuperview(Point p) const {
    if (transform_.isIdentity()) return {p.x - frame_.minX() + boundsOrigin_.x, p.y - frame_.minY() + boundsOrigin_.y};
    std::optional<AffineTransform> undo = transform_.inverted();
    if (!undo) return {std::nan(""), std::nan("")};  // a flat view holds no point
    Point q = undo->apply({p.x - frame_.midX(), p.y - frame_.midY()});
    return {q.x + frame_.width() / 2 + boundsOrigin_.x, q.y + frame_.height() / 2 + boundsOrigin_.y};
}

bool View::isTransformedOnPath() const {
    for (const View* v = this; v; v = v->superview_)
        if (!v->transform_.isIdentity()) return true;
    return false;
}

Point View::convertPointToView(Point p, const View* to) const {
    // Up to window points, then down into `to`.
    for (const View* v = this; v->superview_; v = v->superview_) p = v->pointToSuperview(p);
    if (!to) return p;
    return to->convertPointFromView(p, nullptr);
}

Point View::convertPointFromView(Point p, const View* from) const {
    if (from) p = from->convertPointToView(p, nullptr);
    // Down from the window, outermost view first.
    std::vector<const View*> path;
    for (const View* v = this; v->superview_; v = v->superview_) path.push_back(v);
    // The path was gathered from the inside out, so it is walked backwards: each step needs a
    // point in the coordinates of the next view's superview.
    for (auto it = path.rbegin(); it != path.rend(); ++it) p = (*it)->pointFromSuperview(p);
    return p;
}

Rect View::convertRectToView(const Rect& r, const View* to) const {
    // Without transforms only the origin moves and the size stays exact. With one on either path
    // the corners are mapped one by one, and the result is the box around them, which can be
    // larger than the rectangle.
    if (!isTransformedOnPath() && !(to && to->isTransformedOnPath())) return {convertPointToView(r.origin, to), r.size};
    return boxOfCorners(r, [&](Point p) { return convertPointToView(p, to); });
}

Rect View::convertRectFromView(const Rect& r, const View* from) const {
    if (!isTransformedOnPath() && !(from && from->isTransformedOnPath()))
        return {convertPointFromView(r.origin, from), r.size};
    return boxOfCorners(r, [&](Point p) { return convertPointFromView(p, from); });
}

// Hit testing and touches

View* View::hitTest(Point p, const Event* event) {
    // A point outside the view ends the search for its whole subtree, so a subview sticking out of
    // its superview is not hit there. The final alpha and frame are used here, not the animated
    // ones.
    if (hidden_ || alpha_ <= 0.01 || !acceptsTouches() || !pointInside(p, event)) return nullptr;
    // Back to front in the list, because later subviews are drawn on top and must get the touch
    // first.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        View* child = it->get();
        if (View* hit = child->hitTest(child->pointFromSuperview(p), event)) return hit;
    }
    return this;
}

bool View::pointInside(Point p, const Event*) const { return bounds().contains(p); }

// By default the four touch methods hand the touches up the tree until some superview overrides
// the method; at the top they are dropped.
void View::touchesBegan(const std::set<Touch*>& touches, const Event& event) {
    if (superview_) superview_->touchesBegan(touches, event);
}
void View::touchesMoved(const std::set<Touch*>& touches, const Event& event) {
    if (superview_) superview_->touchesMoved(touches, event);
}
void View::touchesEnded(const std::set<Touch*>& touches, const Event& event) {
    if (superview_) superview_->touchesEnded(touches, event);
}
void View::touchesCancelled(const std::set<Touch*>& touches, const Event& event) {
    if (superview_) superview_->touchesCancelled(touches, event);
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    if (!recognizer) return;
    // A recogniser belongs to one view at a time. Leaving the old view clears view_, so the next
    // test stops only a second add to this view.
    if (recognizer->view_ && recognizer->view_ != this) recognizer->view_->removeGestureRecognizer(recognizer.get());
    if (recognizer->view_ == this) return;
    recognizer->view_ = this;
    recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(GestureRecognizer* recognizer) {
    auto it = std::find_if(recognizers_.begin(), recognizers_.end(),
                           [&](const std::shared_ptr<GestureRecognizer>& r) { return r.get() == recognizer; });
    if (it == recognizers_.end()) return;
    (*it)->view_ = nullptr;
    // Kept alive for now, as in removeFromSuperview(), so that a recogniser removed from its own
    // callback can finish.
    RunLoop::main().autorelease(*it);
    recognizers_.erase(it);
}

// Layout and drawing

void View::setNeedsLayout() {
    needsLayout_ = true;
    setNeedsDisplay();
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared before the layout, so that a request made during layoutSubviews() stays set for
        // the next pass.
        needsLayout_ = false;
        layoutSubviews();
    }
    // Copy: a layout may add or remove subviews.
    auto children = subviews_;
    // Subviews come after their superview, whose layout may just have resized them and so flagged
    // them for layout.
    for (auto& child : children) child->layoutIfNeeded();
}

void View::setNeedsDisplay() {
    // The window composes as a whole, so no area is passed on.
    if (Window* w = window()) w->setNeedsCompose();
}

void View::draw(Canvas&, const Rect&) {}

// Draws the view and then its subviews, later ones over earlier ones, with the coordinate system
// moved to each view in turn. Position and alpha are the presented values, so an animation moves
// on with each compose. cairo_save() and cairo_restore() keep this view's changes from its
// siblings.
void View::compose(Canvas& canvas) const {
    double alpha = presentationAlpha();
    if (hidden_ || alpha <= 0) return;
    Rect f = presentationUntransformedFrame();
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    if (transform_.isIdentity()) {
        cairo_translate(cr, f.minX(), f.minY());
    } else {
        // About the centre, then back to the top left corner.
        cairo_translate(cr, f.midX(), f.midY());
        cairo_matrix_t m;
        cairo_matrix_init(&m, transform_.a, transform_.b, transform_.c, transform_.d, transform_.tx, transform_.ty);
        cairo_transform(cr, &m);
        cairo_translate(cr, -f.width() / 2, -f.height() / 2);
    }
    // A translucent view is drawn in full into a group and faded once as a whole; fading each part
    // by itself would let overlapping parts show through each other.
    bool group = alpha < 1;
    if (group) {
        // The group surface only needs to cover what the subtree draws.
        Rect e = subtreeExtent(f.size);
        // The two extra units make up for the rounding down and the shift by one on the left. An
        // extent from 0.6 to 10.4 gives -1 and width 12, so it reaches 11.
        cairo_rectangle(cr, std::floor(e.minX()) - 1, std::floor(e.minY()) - 1, std::ceil(e.width()) + 2, std::ceil(e.height()) + 2);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    Rect local{0, 0, f.width(), f.height()};
    // The pattern replaces the colour, and both are painted before the shift by the bounds origin,
    // so they do not scroll with the content.
    if (pattern_) {
        canvas.tileImage(pattern_, local);
    } else if (background_.a > 0) {
        canvas.fillRect(local, background_);
    }
    if (layerContents_) canvas.drawImage(layerContents_, local);
    // From here on coordinates are those of the bounds, which draw() and the subviews' frames use.
    cairo_translate(cr, -boundsOrigin_.x, -boundsOrigin_.y);
    Rect content{boundsOrigin_, f.size};
    const_cast<View*>(this)->draw(canvas, content);
    if (!subviews_.empty()) {
        // The clip is set after draw(), so it cuts off the subviews but not the view's own
        // drawing.
        if (clips_) {
            cairo_rectangle(cr, content.minX(), content.minY(), content.width(), content.height());
            cairo_clip(cr);
        }
        for (auto& child : subviews_) child->compose(canvas);
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

// Finds the box of all that the view and its subtree may draw, for the group surface in compose().
// It starts from the view's size, takes in drawnArea() and then, one subview at a time, the box
// each subtree takes in this view.
Rect View::subtreeExtent(Size size) const {
    // In this view's frame-origin coordinates; subviews are offset by the bounds origin.
    Rect own = drawnArea().offsetBy(-boundsOrigin_.x, -boundsOrigin_.y);
    double x0 = std::min(0.0, own.minX()), y0 = std::min(0.0, own.minY());
    double x1 = std::max(size.width, own.maxX()), y1 = std::max(size.height, own.maxY());
    // Clipped subviews cannot reach beyond the view's size, which is already covered.
    if (!clips_) {
        for (auto& child : subviews_) {
            if (child->hidden_) continue;
            // Presented frames, as in compose(), or a subview in mid-move could be cut off by the
            // group.
            Rect cf = child->presentationUntransformedFrame();
            Rect e = child->boxInSuperview(child->subtreeExtent(cf.size), cf).offsetBy(-boundsOrigin_.x, -boundsOrigin_.y);
            x0 = std::min(x0, e.minX());
            y0 = std::min(y0, e.minY());
            x1 = std::max(x1, e.maxX());
            y1 = std::max(y1, e.maxY());
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Animation

void View::animate(double duration, AnimationCurve curve, std::function<void()> changes,
                   std::function<void(bool)> completion) {
    RunLoop& loop = RunLoop::main();
    // No block is opened here, so inside an outer animate() the changes still run with the outer
    // timing. The completion is posted to the run loop and not called before animate() returns.
    if (duration <= 0) {
        if (changes) changes();
        if (completion) loop.post([completion] { completion(true); });
        return;
    }
    double start = loop.now();
    // Setters called from changes() find this entry on top of the stack, and the pop hands the
    // timing back to an outer block.
    contexts().push_back({duration, curve, start});
    if (changes) changes();
    contexts().pop_back();
    latestEnd() = std::max(latestEnd(), start + duration);
    // Runs after the duration whether or not anything changed or a later change took over, and is
    // told true in each case.
    if (completion) loop.addTimer(duration, [completion] { completion(true); });
}

// Tells a setter whether its change is to be animated. On true the caller must fill in from
// itself; on false an animation still running on that value is dropped.
bool View::beginAnimatedChange(Animation& anim) const {
    // A view on no window is seen by nobody: it takes the new value at once, so it cannot be caught halfway
    // when it is shown later (a screen built before its window, then drawn on a clock that has not moved).
    if (contexts().empty() || !window()) {
        anim.active = false;
        return false;
    }
    const AnimationContext& ctx = contexts().back();
    anim.active = true;
    anim.start = ctx.start;
    anim.duration = ctx.duration;
    anim.curve = ctx.curve;
    return true;
}

// Answers 1 both for a finished animation and for none at all, which the callers take as a sign to
// use the stored value directly.
double View::progress(const Animation& anim, double now) {
    if (!anim.active || anim.duration <= 0) return 1;
    double t = (now - anim.start) / anim.duration;
    if (t >= 1) return 1;
    // A clock reading before the start counts as the start.
    return ease(anim.curve, std::max(0.0, t));
}

Rect View::presentationFrame() const {
    Rect f = presentationUntransformedFrame();
    return boxInSuperview({{0, 0}, f.size}, f);
}

// The frame as it looks now, before the transform. A linear move of x from 0 to 200 over 1 second
// shows 50 after 0.25 seconds.
Rect View::presentationUntransformedFrame() const {
    double t = progress(frameAnim_, RunLoop::main().now());
    if (t >= 1) return frame_;
    const Rect& a = frameAnim_.from;
    return {mix(a.minX(), frame_.minX(), t), mix(a.minY(), frame_.minY(), t), mix(a.width(), frame_.width(), t),
            mix(a.height(), frame_.height(), t)};
}

double View::presentationAlpha() const {
    double t = progress(alphaAnim_, RunLoop::main().now());
    return t >= 1 ? alpha_ : mix(alphaAnim_.from, alpha_, t);
}

double View::animationsEndTime() { return latestEnd(); }

}  // namespace vl
