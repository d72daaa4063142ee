#pragma once

// The view tree of the toolkit layer.
//
// Views are made with std::make_shared (a superview holds its subviews by shared_ptr; the superview link is
// a plain pointer). Geometry is in points, origin top left, y down: frame in the superview's bounds
// coordinates, bounds in the view's own (bounds.origin is the scroll offset of the content).
//
// Drawing: the window composes the tree with cairo into one image at the screen's scale. For each visible
// view it draws, in the view's bounds coordinates: the background colour or tiled pattern, the layer
// contents image (scaled to the bounds), then the virtual draw(Canvas&) of the view, then its subviews in
// order (later ones on top); a view that paints beyond its bounds says so in drawnArea(). Alpha applies to the view and its whole subtree; clipsToBounds (off by
// default) clips the subviews. Subclasses override draw() and call setNeedsDisplay() when they change.
//
// Transform: a view may be turned, scaled or moved about its centre (setTransform; quarter turns are exact).
// Drawing, hit testing, touch locations and coordinate conversion all go through it; frame() is then the box
// around the transformed bounds, and setFrame() keeps the transform, moving the centre and sizing the bounds so
// that the box is the given frame (for a quarter turn the bounds are the frame's size turned).
//
// Touches: a touch belongs for its whole life to the view hit at touch-down (hitTest: the frontmost
// visible, interactive view whose pointInside() says yes, searched only inside its superview's bounds).
// The four touch handlers get the touches of this view in that phase and the whole event. The defaults
// pass the call to the superview, so a view that ignores touches lets its superview have them; a view
// that swallows them overrides the handlers with empty bodies. Override pointInside() to grow or shrink
// the touch area (it is asked in the view's bounds coordinates).
//
// Layout: override layoutSubviews(); setNeedsLayout() asks for it before the next compose (a frame size
// change asks by itself), layoutIfNeeded() runs it now.
//
// Animation: View::animate(duration, curve, changes, completion) — frame, centre and alpha set inside
// `changes` take their new values at once (what code reads and what hit testing uses); drawing follows the
// run loop's clock from the old look to the new one (a view on no window at the change has nothing to
// follow: it is drawn at the new values).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Event.h"
#include "platform/ui/Touch.h"

namespace vl {

class GestureRecognizer;
class View;
class ViewController;
class Window;
using ViewPtr = std::shared_ptr<View>;

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

class View : public std::enable_shared_from_this<View> {
public:
    View();
    explicit View(const Rect& frame);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The class name that scripts and the view dump show.
    virtual std::string className() const { return "View"; }

    // Geometry.
    Rect frame() const;
    virtual void setFrame(const Rect& frame);
    Rect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBounds(const Rect& bounds);
    Point center() const { return frame_.center(); }
    void setCenter(Point c);
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& transform);

    // Look.
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& color);
    // A repeating pattern in place of the background colour (nullptr: none).
    ImagePtr backgroundPattern() const { return pattern_; }
    void setBackgroundPattern(ImagePtr image);
    bool clipsToBounds() const { return clips_; }
    void setClipsToBounds(bool clips);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // Pixels a point of this view's backing (0 = the window's scale).
    double contentScaleFactor() const;
    void setContentScaleFactor(double scale) { contentScale_ = scale; }
    // An image drawn as the view's content, scaled to its bounds (the GL view's presented frame).
    ImagePtr layerContents() const { return layerContents_; }
    void setLayerContents(ImagePtr image);

    bool isUserInteractionEnabled() const { return interaction_; }
    void setUserInteractionEnabled(bool on) { interaction_ = on; }
    // Views built by the system carry the name scripts find them by (@NAME).
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Hierarchy.
    View* superview() const { return superview_; }
    const std::vector<ViewPtr>& subviews() const { return subviews_; }
    void addSubview(ViewPtr view);
    void insertSubview(ViewPtr view, size_t index);
    void bringSubviewToFront(View* view);
    void sendSubviewToBack(View* view);
    void removeFromSuperview();
    Window* window() const;
    bool isDescendantOf(const View* ancestor) const;
    View* viewWithTag(int tag);
    View* viewWithName(const std::string& name);
    // The controller whose view this is, if any (not owned).
    ViewController* viewController() const { return controller_; }

    // Coordinates: a point in this view's bounds to/from another view's bounds (nullptr = window points).
    Point convertPointToView(Point p, const View* to) const;
    Point convertPointFromView(Point p, const View* from) const;
    Rect convertRectToView(const Rect& r, const View* to) const;
    Rect convertRectFromView(const Rect& r, const View* from) const;

    // Hit testing, p in this view's bounds coordinates; nullptr when neither this view nor a subview takes it.
    virtual View* hitTest(Point p, const Event* event);
    virtual bool pointInside(Point p, const Event* event) const;

    // Touches (see the top of this file).
    virtual void touchesBegan(const std::set<Touch*>& touches, const Event& event);
    virtual void touchesMoved(const std::set<Touch*>& touches, const Event& event);
    virtual void touchesEnded(const std::set<Touch*>& touches, const Event& event);
    virtual void touchesCancelled(const std::set<Touch*>& touches, const Event& event);

    // Gesture recognisers see the touches of this view's subtree.
    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(GestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
    // Asked when a recogniser that sees one of this view's touches wants to begin; false makes it fail.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer*) { return true; }

    // Layout.
    virtual void layoutSubviews() {}
    void setNeedsLayout();
    void layoutIfNeeded();

    // Drawing.
    void setNeedsDisplay();
    // Draws this view's own content in its bounds coordinates; rect is the bounds (presentation size).
    virtual void draw(Canvas& canvas, const Rect& rect);
    // Where draw() may paint, in bounds coordinates: the bounds, unless a view draws beyond them (a slider's
    // thumb); a translucent view's subtree is composed within this area and its subviews' frames.
    virtual Rect drawnArea() const { return bounds(); }
    // Composes this view and its subtree at the presentation values of the clock (used by Window).
    void compose(Canvas& canvas) const;

    // What the view shows as text ("TEXT" targets of scripts, the view dump); "" for none.
    virtual std::string text() const { return {}; }
    // A short state word for the view dump ("selected", "disabled", ...).
    virtual std::string stateDescription() const { return {}; }

    // Animations of frame, centre and alpha.
    static void animate(double duration, AnimationCurve curve, std::function<void()> changes,
                        std::function<void(bool finished)> completion = {});
    static void animate(double duration, std::function<void()> changes) {
        animate(duration, AnimationCurve::EaseInOut, std::move(changes));
    }
    // Drawn values at the run loop's clock.
    Rect presentationFrame() const;
    double presentationAlpha() const;
    // The latest end of any animation started so far (the window front keeps drawing until then).
    static double animationsEndTime();

    // Hooks for subclasses.
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}

protected:
    // Whether hit testing may pick this view at all (disabled controls answer no).
    virtual bool acceptsTouches() const { return interaction_; }

private:
    friend class ViewController;
    friend class Window;
    struct Animation {
        double start = 0, duration = 0;
        AnimationCurve curve = AnimationCurve::EaseInOut;
        bool active = false;
    };
    struct FrameAnimation : Animation { Rect from; };
    struct AlphaAnimation : Animation { double from = 1; };

    void detach(View* child);
    void notifyMovedToWindow();
    bool beginAnimatedChange(Animation& anim) const;
    // The frame without the transform (centre and bounds size), as the model holds it and as it is drawn now.
    void setUntransformedFrame(const Rect& frame);
    Rect presentationUntransformedFrame() const;
    // A rect of this view's own space (origin at its top left, scroll offset left out) in the superview's
    // bounds, for the untransformed frame f: the box around it once turned.
    Rect boxInSuperview(const Rect& local, const Rect& f) const;
    // A point of this view's bounds in its superview's bounds, and back.
    Point pointToSuperview(Point p) const;
    Point pointFromSuperview(Point p) const;
    // Whether this view or one above it is transformed.
    bool isTransformedOnPath() const;
    static double progress(const Animation& anim, double now);
    // What this view and its subtree may draw over, relative to its frame origin.
    Rect subtreeExtent(Size size) const;

    Rect frame_;  // untransformed: centre and bounds size
    AffineTransform transform_;
    Point boundsOrigin_;
    bool hidden_ = false;
    double alpha_ = 1;
    Color background_ = Color::clear();
    ImagePtr pattern_;
    bool clips_ = false;
    bool opaque_ = true;
    double contentScale_ = 0;
    ImagePtr layerContents_;
    bool interaction_ = true;
    std::string name_;
    int tag_ = 0;
    bool needsLayout_ = true;

    View* superview_ = nullptr;
    std::vector<ViewPtr> subviews_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    ViewController* controller_ = nullptr;

    FrameAnimation frameAnim_;
    AlphaAnimation alphaAnim_;
};

}  // namespace vl
