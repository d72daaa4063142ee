#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/ui/Event.h"
#include "platform/ui/Touch.h"

namespace vl {

class View;

// Ended is also "recognised" for the discrete recognisers (tap).
enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

// A recogniser attached to a view sees every touch that begins in the view's subtree, before the views do.
// The views still get their touches; when the recogniser begins (continuous) or recognises (discrete) and
// cancelsTouchesInView is on (the default), the views get touchesCancelled for its touches and nothing
// more of them. While one recogniser begins or recognises, the others that share its touches and have not
// begun fail (one gesture at a time). A view can refuse a recogniser (View::gestureRecognizerShouldBegin);
// controls refuse those of their ancestors, so a press on a button or a slider stays the control's.
class GestureRecognizer {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    explicit GestureRecognizer(Action action = {});
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    virtual std::string className() const { return "GestureRecognizer"; }

    // Actions run on every state change to Began, Changed, Ended and Cancelled.
    void addTarget(Action action);
    GestureState state() const { return state_; }
    View* view() const { return view_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    bool cancelsTouchesInView() const { return cancelsTouches_; }
    void setCancelsTouchesInView(bool on) { cancelsTouches_ = on; }

    // The centroid of the recogniser's touches, in view's bounds coordinates (nullptr: window points).
    Point locationInView(const View* view) const;
    size_t numberOfTouches() const { return touches_.size(); }

protected:
    virtual void touchesBegan(const std::set<Touch*>& touches, const Event& event);
    virtual void touchesMoved(const std::set<Touch*>& touches, const Event& event);
    virtual void touchesEnded(const std::set<Touch*>& touches, const Event& event);
    virtual void touchesCancelled(const std::set<Touch*>& touches, const Event& event);
    // Back to Possible for the next gesture; subclasses clear their own state (and call the base).
    virtual void reset();

    void setState(GestureState state);
    const std::set<Touch*>& touches() const { return touches_; }
    // For two-finger gestures at touch-down: a third finger fails a gesture that has not begun; true when
    // this touch-down brought the second finger, the moment to take the starting measure.
    bool secondFingerCameDown();
    // A lifted finger ends a continuous gesture that began and fails one that never did.
    void endOrFail();

private:
    friend class View;
    friend class Window;

    // Called by the window with the recogniser's touches of one phase.
    void handle(TouchPhase phase, const std::set<Touch*>& touches, const Event& event);
    bool isFinished() const {
        return state_ == GestureState::Ended || state_ == GestureState::Cancelled || state_ == GestureState::Failed;
    }

    View* view_ = nullptr;
    Window* window_ = nullptr;  // the window delivering touches, while there are any
    std::vector<Action> actions_;
    GestureState state_ = GestureState::Possible;
    bool enabled_ = true;
    bool cancelsTouches_ = true;
    std::set<Touch*> touches_;
};

}  // namespace vl
