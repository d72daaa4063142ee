#pragma once

#include <functional>
#include <vector>

#include "platform/ui/View.h"

namespace vl {

// Combinable control states.
enum ControlState : unsigned {
    ControlStateNormal = 0,
    ControlStateHighlighted = 1u << 0,
    ControlStateDisabled = 1u << 1,
    ControlStateSelected = 1u << 2,
};

enum class ControlEvent { TouchDown, TouchDragInside, TouchDragOutside, TouchUpInside, TouchUpOutside, TouchCancel, ValueChanged };

// A view with target-action: callbacks per control event, and the states normal, highlighted, selected and
// disabled. It tracks the first finger that comes down on it. Touch up inside fires when that finger
// lifts within the bounds grown by kTouchSlop points on every side (while tracking, the control stays
// highlighted inside that area). A disabled control is skipped by hit testing, so it gets nothing and the
// touch goes to whatever lies beneath; disabling it mid-touch ends the tracking without actions.
class Control : public View {
public:
    static constexpr double kTouchSlop = 70;
    using Action = std::function<void(Control* sender)>;

    using View::View;
    std::string className() const override { return "Control"; }

    // Returns an id for removeTarget.
    int addTarget(ControlEvent event, Action action);
    void removeTarget(int id);
    void removeAllTargets();
    void sendActionsForControlEvent(ControlEvent event);
    // What an assistive tap does: touch down, then touch up inside, delivered here without hit testing, so
    // a control beyond the screen can be pressed. False, and nothing sent, while disabled.
    bool accessibilityActivate();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    unsigned state() const;
    std::string stateDescription() const override;

    bool isTracking() const { return tracking_ != nullptr; }
    bool isTouchInside() const { return touchInside_; }

    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void touchesCancelled(const std::set<Touch*>& touches, const Event& event) override;
    // Recognisers of the control's ancestors do not take its touches away.
    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;

protected:
    // Subclasses follow the finger here; false from beginTracking ignores the rest of the touch.
    virtual bool beginTracking(Touch* touch, const Event& event);
    virtual bool continueTracking(Touch* touch, const Event& event);
    virtual void endTracking(Touch* touch, const Event& event);
    virtual void cancelTracking(const Event* event);
    bool acceptsTouches() const override { return enabled_ && View::acceptsTouches(); }
    bool withinSlop(Point p) const;

private:
    struct Target {
        int id;
        ControlEvent event;
        Action action;
    };
    std::vector<Target> targets_;
    int nextId_ = 1;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    Touch* tracking_ = nullptr;
    Touch* ignoring_ = nullptr;  // a touch whose tracking beginTracking declined
    bool touchInside_ = false;
};

}  // namespace vl
