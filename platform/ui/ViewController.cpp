/*
 * Loads a controller's view on first use and slides modal views in and out of the window. view()
 * calls loadView() and then viewDidLoad() while no view is held, and setView() keeps the view's
 * back link matched to its controller. A presenter owns the controller it presents, which points
 * back with a plain pointer, so both links are set and cleared together.
 */
#include "platform/ui/ViewController.h"

#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/ui/Window.h"

namespace vl {

ViewController::ViewController() = default;

ViewController::~ViewController() {
    if (view_ && view_->controller_ == this) view_->controller_ = nullptr;
}

View* ViewController::view() {
    if (!view_) {
        loadView();
        // Reached when an overridden loadView() returns without calling setView(); viewDidLoad()
        // can then still rely on a view.
        if (!view_) setView(std::make_shared<View>(Rect{0, 0, 320, 480}));
        viewDidLoad();
    }
    return view_.get();
}

ViewPtr ViewController::viewPtr() {
    view();
    return view_;
}

void ViewController::setView(ViewPtr view) {
    // The old view may have been given to another controller meanwhile, so its link is cleared
    // only if it still points here.
    if (view_ && view_->controller_ == this) view_->controller_ = nullptr;
    view_ = std::move(view);
    if (view_) view_->controller_ = this;
}

void ViewController::loadView() {
    auto v = std::make_shared<View>(Rect{0, 0, 320, 480});
    v->setBackgroundColor(Color::white());
    setView(v);
}

void ViewController::presentModalViewController(std::shared_ptr<ViewController> controller, bool animated) {
    if (!controller || presented_) return;
    Window* window = view()->window();
    if (!window) {
        logLine("Cannot present a controller from a view that is not on screen");
        return;
    }
    presented_ = controller;
    controller->presenter_ = this;
    View* v = controller->view();
    Rect full = window->bounds();
    controller->viewWillAppear(animated);
    if (!animated) {
        v->setFrame(full);
        window->addSubview(controller->viewPtr());
        controller->viewDidAppear(false);
        return;
    }
    // Set outside animate(), so this is the slide's start: in a 480 point high window y goes from
    // 480 to 0.
    v->setFrame(full.offsetBy(0, full.height()));
    window->addSubview(controller->viewPtr());
    std::weak_ptr<ViewController> weak = controller;
    View::animate(kModalDuration, AnimationCurve::EaseInOut, [v, full] { v->setFrame(full); },
                  [weak](bool) {
                      if (auto c = weak.lock()) c->viewDidAppear(true);
                  });
}

void ViewController::dismissModalViewController(bool animated) {
    if (!presented_) {
        if (presenter_) presenter_->dismissModalViewController(animated);
        return;
    }
    // Moving the pointer out empties presented_, so the callbacks below may already present
    // another controller, while gone keeps this one alive.
    std::shared_ptr<ViewController> gone = std::move(presented_);
    gone->presenter_ = nullptr;
    View* v = gone->view();
    gone->viewWillDisappear(animated);
    if (!animated || !v->window()) {
        v->removeFromSuperview();
        gone->viewDidDisappear(false);
        return;
    }
    Rect f = v->frame();
    View::animate(kModalDuration, AnimationCurve::EaseInOut, [v, f] { v->setFrame(f.offsetBy(0, f.height())); },
                  [gone](bool) {
                      gone->view()->removeFromSuperview();
                      gone->viewDidDisappear(true);
                  });
}

}  // namespace vl
