/*
 * Runs the state machine shared by the gesture recognisers. handle keeps the set of touches and
 * passes each phase to the virtual touch methods, which subclasses override to judge the gesture
 * and report through setState. setState asks the touched views for leave, informs the window and
 * runs the actions. A finished recogniser still tracks its touches but gets no more touch calls
 * until reset.
 */
#include "platform/ui/GestureRecognizer.h"

#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace vl {

GestureRecognizer::GestureRecognizer(Action action) {
    if (action) actions_.push_back(std::move(action));
}

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::addTarget(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void GestureRecognizer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Only a gesture under way is cancelled, so its targets hear of the end; one still Possible
    // stays so.
    if (!on && (state_ == GestureState::Began || state_ == GestureState::Changed)) setState(GestureState::Cancelled);
}

Point GestureRecognizer::locationInView(const View* view) const {
    // Avoids dividing by zero. Otherwise the mean is taken: (10, 20) and (30, 40) give (20, 30).
    if (touches_.empty()) return {};
    Point sum;
    for (Touch* t : touches_) {
        Point p = t->locationInView(view);
        sum.x += p.x;
        sum.y += p.y;
    }
    return {sum.x / touches_.size(), sum.y / touches_.size()};
}

void GestureRecognizer::touchesBegan(const std::set<Touch*>&, const Event&) {}
void GestureRecognizer::touchesMoved(const std::set<Touch*>&, const Event&) {}
void GestureRecognizer::touchesEnded(const std::set<Touch*>&, const Event&) {}
void GestureRecognizer::touchesCancelled(const std::set<Touch*>&, const Event&) {
    if (state_ == GestureState::Began || state_ == GestureState::Changed) setState(GestureState::Cancelled);
    else if (state_ == GestureState::Possible) setState(GestureState::Failed);
}

void GestureRecognizer::reset() {
    // Set directly, not through setState, as going back asks no view and runs no action.
    state_ = GestureState::Possible;
}

bool GestureRecognizer::secondFingerCameDown() {
    // handle adds the new touches before calling touchesBegan, so they are counted here. A third
    // finger leaves a gesture that has begun as it is.
    if (touches_.size() > 2) {
        if (state_ == GestureState::Possible) setState(GestureState::Failed);
        return false;
    }
    return touches_.size() == 2;
}

void GestureRecognizer::endOrFail() {
    if (state_ == GestureState::Began || state_ == GestureState::Changed) setState(GestureState::Ended);
    else setState(GestureState::Failed);
}

void GestureRecognizer::setState(GestureState state) {
    // The two ways a gesture can start: Began for a continuous one, or straight from Possible to
    // Ended for a discrete one. Ending after Began doesn't ask the views again.
    if (state == GestureState::Began || (state == GestureState::Ended && state_ == GestureState::Possible)) {
        // Views of the touches may refuse; then this gesture fails.
        for (Touch* t : touches_) {
            if (t->view() && !t->view()->gestureRecognizerShouldBegin(this)) {
                // One refusal is enough, and it runs no actions.
                state_ = GestureState::Failed;
                return;
            }
        }
        // Comes after all views have agreed and before state_ changes, so the window still sees
        // the old state during the call.
        if (window_) window_->recognizerWillBegin(this);
    }
    // There is no check for an equal state, so each repeated Changed runs the actions again.
    state_ = state;
    if (state == GestureState::Failed || state == GestureState::Possible) return;
    auto actions = actions_;  // an action may add targets
    for (auto& a : actions) a(*this);
}

void GestureRecognizer::handle(TouchPhase phase, const std::set<Touch*>& touches, const Event& event) {
    // The touch set is kept right even while disabled, so no pointer outlives its touch.
    switch (phase) {
        case TouchPhase::Began:
            if (!enabled_) return;
            touches_.insert(touches.begin(), touches.end());
            if (!isFinished()) touchesBegan(touches, event);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (enabled_ && !isFinished()) touchesMoved(touches, event);
            break;
        case TouchPhase::Ended:
            // The lifted touches are removed only after the call, so locationInView and
            // numberOfTouches still include them in the actions of Ended.
            if (enabled_ && !isFinished()) touchesEnded(touches, event);
            for (Touch* t : touches) touches_.erase(t);
            break;
        case TouchPhase::Cancelled:
            if (enabled_ && !isFinished()) touchesCancelled(touches, event);
            for (Touch* t : touches) touches_.erase(t);
            break;
    }
}

}  // namespace vl
