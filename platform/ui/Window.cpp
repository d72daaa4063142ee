/*
 * Routes finger input to gesture recognisers and views, and composes the view tree into a cairo
 * surface. handleTouches() updates the touch records, lets recognisers act first, then calls the
 * views, and finally drops lifted touches and resets finished recognisers. A recogniser that
 * begins can take touches away from the views through recognizerWillBegin(). Overlays are kept in
 * a list apart from the subviews: they are asked first in hit testing and drawn last, so they lie
 * above the rest.
 */
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>

#include "platform/base/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ViewController.h"

namespace vl {

Window::Window(Size sizeInPoints, double scale) : View(Rect{{0, 0}, sizeInPoints}), scale_(scale > 0 ? scale : 1) {
    setBackgroundColor(Color::black());
}

Window::~Window() {
    // An overlay may be held elsewhere and outlive the window, so its plain superview pointer must
    // not be left dangling.
    for (auto& v : overlays_) v->superview_ = nullptr;
}

void Window::setScale(double scale) {
    scale_ = scale > 0 ? scale : 1;
    setNeedsCompose();
}

Size Window::pixelSize() const {
    // Rounded to whole pixels: 100.3 points at scale 2 give 200.6, so 201 pixels.
    return {std::round(frame().width() * scale_), std::round(frame().height() * scale_)};
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    // isViewLoaded() is asked first because view() would otherwise load a view just to remove it.
    if (root_ && root_->isViewLoaded()) root_->view()->removeFromSuperview();
    root_ = std::move(controller);
    if (!root_) return;
    View* v = root_->view();
    if (!v) return;
    v->setFrame(bounds());
    // Index 0 puts the root view behind subviews the window already has.
    insertSubview(v->shared_from_this(), 0);
}

void Window::makeKeyAndVisible() {
    setHidden(false);
    if (root_) root_->viewDidAppear(false);
    setNeedsCompose();
}

// Overlays

void Window::addOverlay(ViewPtr view) {
    if (!view) return;
    if (view->superview()) view->removeFromSuperview();
    view->superview_ = this;
    overlays_.push_back(view);
    view->didMoveToSuperview();
    view->notifyMovedToWindow();
    setNeedsCompose();
}

void Window::removeOverlay(View* view) {
    if (view && view->superview_ == this) view->removeFromSuperview();
}

void Window::detachOverlay(View* view) {
    auto it = std::find_if(overlays_.begin(), overlays_.end(), [&](const ViewPtr& v) { return v.get() == view; });
    if (it == overlays_.end()) return;
    // Cleared before the erase, which may release the last reference and destroy the view.
    view->superview_ = nullptr;
    overlays_.erase(it);
    setNeedsCompose();
}

// Touches

View* Window::hitTestWindow(Point p) {
    // Backwards, because the overlay added last is drawn on top and must get the touch first.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        View* o = it->get();
        Point q{p.x - o->frame().minX(), p.y - o->frame().minY()};
        if (View* hit = o->hitTest(q, currentEvent_)) return hit;
    }
    return hitTest(p, currentEvent_);
}

void Window::beginTouch(const TouchInput& in, double timestamp) {
    if (touches_.count(in.finger)) return;  // a second down of a finger that is down: ignore
    TouchRecord rec;
    rec.touch = std::make_unique<Touch>();
    Touch* t = rec.touch.get();
    t->id_ = in.finger;
    t->phase_ = TouchPhase::Began;
    t->timestamp_ = timestamp;
    t->location_ = t->previous_ = in.location;
    t->window_ = this;
    rec.downLocation = in.location;

    // A tap continues a series only if it comes soon enough and close enough to the last one.
    // After a lift with count 1, such a touch gets 2 and the next 3; a drag or cancel zeroes
    // lastTapCount_, so the following touch starts at 1 again.
    bool again = lastTapCount_ > 0 && timestamp - lastTapTime_ <= kTapInterval &&
                 std::hypot(in.location.x - lastTapPoint_.x, in.location.y - lastTapPoint_.y) <= kTapDistance;
    t->tapCount_ = again ? lastTapCount_ + 1 : 1;

    View* hit = hitTestWindow(in.location);
    t->view_ = hit;
    if (hit) {
        // Keeps the hit view alive for the whole touch even if it is removed from the tree. Going
        // through the weak pointer gives an empty hold, not an exception, for a view no shared_ptr
        // owns.
        rec.viewHold = hit->weak_from_this().lock();
        // The recognisers are gathered once, from the hit view outwards, so one added or enabled
        // later does not see this touch. An overlay's superview is the window, so the window's own
        // recognisers are included for it too.
        for (View* v = hit; v; v = v->superview())
            for (auto& r : v->gestureRecognizers())
                if (r->isEnabled()) rec.recognizers.push_back(r);
    }
    touches_[in.finger] = std::move(rec);
}

void Window::handleTouches(const std::vector<TouchInput>& inputs, double timestamp) {
    // Update the records first, so the event holds every touch in its new phase.
    std::vector<Touch*> changed;
    for (const TouchInput& in : inputs) {
        if (in.phase == TouchPhase::Began) {
            if (touches_.count(in.finger)) continue;
            beginTouch(in, timestamp);
            changed.push_back(touches_[in.finger].touch.get());
            continue;
        }
        auto it = touches_.find(in.finger);
        if (it == touches_.end()) continue;  // a move or lift without a down
        Touch* t = it->second.touch.get();
        t->previous_ = t->location_;
        t->location_ = in.location;
        // A finger reported as stationary is handled as a move, since Stationary is kept for
        // touches that have no input in this batch and the delivery loops pass over that phase.
        t->phase_ = in.phase == TouchPhase::Stationary ? TouchPhase::Moved : in.phase;
        t->timestamp_ = timestamp;
        changed.push_back(t);
    }
    if (changed.empty()) return;

    Event event;
    event.timestamp_ = timestamp;
    for (auto& [id, rec] : touches_) {
        event.touches_.insert(rec.touch.get());
        if (std::find(changed.begin(), changed.end(), rec.touch.get()) == changed.end())
            rec.touch->phase_ = TouchPhase::Stationary;
    }
    // Points at a local, so it has to be cleared before this function returns.
    currentEvent_ = &event;

    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

    // Recognisers first, each with its own touches of each phase.
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    // The list holds shared pointers, so a recogniser stays alive while handlers run, and one that
    // follows several changed touches is listed once.
    for (Touch* t : changed)
        for (auto& r : touches_[t->id_].recognizers)
            if (std::find(recognizers.begin(), recognizers.end(), r) == recognizers.end()) recognizers.push_back(r);
    for (auto& r : recognizers) {
        r->window_ = this;
        for (TouchPhase ph : phases) {
            std::set<Touch*> mine;
            for (Touch* t : changed) {
                auto& list = touches_[t->id_].recognizers;
                if (t->phase_ == ph && std::find(list.begin(), list.end(), r) != list.end()) mine.insert(t);
            }
            if (!mine.empty()) r->handle(ph, mine, event);
        }
    }

    // Then the views, grouped by view within each phase.
    for (TouchPhase ph : phases) {
        std::map<View*, std::set<Touch*>> byView;
        // deliverToView_ is read here, after the recognisers ran: touches one of them has just
        // claimed were already cancelled in their view and must not reach it again.
        for (Touch* t : changed)
            if (t->phase_ == ph && t->deliverToView_ && t->view_) byView[t->view_].insert(t);
        for (auto& [view, set] : byView) {
            switch (ph) {
                case TouchPhase::Began: view->touchesBegan(set, event); break;
                case TouchPhase::Moved: view->touchesMoved(set, event); break;
                case TouchPhase::Ended: view->touchesEnded(set, event); break;
                default: view->touchesCancelled(set, event); break;
            }
        }
    }

    // Lifted fingers leave; a lift near where the finger went down counts as a tap.
    for (Touch* t : changed) {
        if (t->phase_ != TouchPhase::Ended && t->phase_ != TouchPhase::Cancelled) continue;
        auto it = touches_.find(t->id_);
        Point down = it->second.downLocation;
        // Down at (100, 100) and up at (106, 108) is a distance of exactly 10 and counts as a tap;
        // up at (108, 108) is about 11.3 and breaks the series.
        if (t->phase_ == TouchPhase::Ended && std::hypot(t->location_.x - down.x, t->location_.y - down.y) <= 10) {
            lastTapTime_ = timestamp;
            lastTapPoint_ = t->location_;
            lastTapCount_ = t->tapCount_;
        } else {
            lastTapCount_ = 0;
        }
        // Keep the view and recognisers alive until the event is over.
        RunLoop::main().autorelease(it->second.viewHold);
        touches_.erase(it);
    }
    currentEvent_ = nullptr;
    // Has to follow the erasing above, because a recogniser listed for a touch still in touches_
    // is not reset.
    resetFinishedRecognizers();
}

void Window::cancelAllTouches(double timestamp) {
    // Collected into a list first, since handleTouches() erases from touches_ and would upset a
    // loop over it.
    std::vector<TouchInput> inputs;
    for (auto& [id, rec] : touches_) inputs.push_back({id, TouchPhase::Cancelled, rec.touch->location_});
    handleTouches(inputs, timestamp);
}

void Window::recognizerWillBegin(GestureRecognizer* recognizer) {
    // One gesture at a time: the others that share a touch and have not begun fail.
    for (auto& [id, rec] : touches_) {
        // Only touches the beginning recogniser holds matter; gestures on other fingers go on, and
        // so do those that have already left the Possible state.
        if (!recognizer->touches_.count(rec.touch.get())) continue;
        for (auto& other : rec.recognizers)
            if (other.get() != recognizer && other->state_ == GestureState::Possible) other->state_ = GestureState::Failed;
    }
    if (!recognizer->cancelsTouchesInView()) return;
    std::set<Touch*> cancel;
    // Touches withdrawn earlier are skipped, so a view is not told twice that the same touch was
    // cancelled.
    for (Touch* t : recognizer->touches_)
        if (t->deliverToView_) cancel.insert(t);
    if (cancel.empty()) return;
    Event event;
    // A recogniser may begin while no event is being delivered; the event is then built from the
    // touches that are down.
    if (currentEvent_) event = *currentEvent_;
    else
        for (auto& [id, rec] : touches_) event.touches_.insert(rec.touch.get());
    cancelInViews(cancel, event);
}

void Window::cancelInViews(const std::set<Touch*>& touches, const Event& event) {
    std::map<View*, std::set<Touch*>> byView;
    for (Touch* t : touches) {
        // Set before any view is called and not restored afterwards, so the views get nothing more
        // of this touch.
        t->deliverToView_ = false;
        if (t->view_) byView[t->view_].insert(t);
    }
    for (auto& [view, set] : byView) {
        // The views see these touches as cancelled, whatever phase the recognisers saw.
        std::vector<std::pair<Touch*, TouchPhase>> saved;
        for (Touch* t : set) {
            saved.push_back({t, t->phase_});
            t->phase_ = TouchPhase::Cancelled;
        }
        view->touchesCancelled(set, event);
        // The real phase must come back: handleTouches() still picks touches by phase for the
        // remaining recognisers, and a moving finger left as Cancelled would be dropped from
        // touches_ while still down.
        for (auto& [t, ph] : saved) t->phase_ = ph;
    }
}

void Window::resetFinishedRecognizers() {
    // A recogniser starts over once all its touches are gone and it reached an end state.
    std::set<GestureRecognizer*> busy;
    for (auto& [id, rec] : touches_)
        for (auto& r : rec.recognizers) busy.insert(r.get());
    // The lambda gets itself as an argument because it cannot name itself to recurse.
    auto visit = [&](auto& self, View* v) -> void {
        for (auto& r : v->gestureRecognizers())
            if (!busy.count(r.get()) && r->touches_.empty() && r->isFinished()) r->reset();
        for (auto& child : v->subviews()) self(self, child.get());
    };
    visit(visit, this);
    // Overlays are not among the window's subviews, so the walk above does not reach them.
    for (auto& o : overlays_) visit(visit, o.get());
}

// Composition

void Window::composeInto(cairo_surface_t* surface) {
    // Layout may move views, so it has to be finished before anything is drawn.
    layoutIfNeeded();
    for (auto& o : overlays_) o->layoutIfNeeded();
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale_, scale_);
    Canvas canvas(cr, scale_);
    // SOURCE replaces the pixels, which wipes the surface's old contents; painting a transparent
    // colour with OVER would leave them as they were.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    compose(canvas);
    for (auto& o : overlays_) o->compose(canvas);
    cairo_destroy(cr);
    // cairo needs a flush before the pixels are read directly, as snapshot() does.
    cairo_surface_flush(surface);
    dirty_ = false;
}

ImagePtr Window::snapshot() {
    Size px = pixelSize();
    int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // cairo returns an error surface instead of null on failure, and that is released too.
        cairo_surface_destroy(surface);
        return nullptr;
    }
    composeInto(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are found by cairo's stride, which may be larger than w * 4; the output rows are
        // tightly packed.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            // A pixel is one native 32-bit number with alpha in the top byte, so shifts work in
            // either byte order: 0xFF336699 becomes the bytes 33, 66, 99, FF.
            uint32_t p = row[x];
            out[4 * x + 0] = (p >> 16) & 0xff;
            out[4 * x + 1] = (p >> 8) & 0xff;
            out[4 * x + 2] = p & 0xff;
            out[4 * x + 3] = p >> 24;
        }
    }
    cairo_surface_destroy(surface);
    return Image::create(w, h, std::move(rgba), scale_);
}

}  // namespace vl
