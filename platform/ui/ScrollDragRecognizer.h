#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace vl {

class ScrollView;

// The scroll view's drag: begins once its first finger has moved more than the slop along a direction the
// view can scroll in, then moves the content with the finger until the lift.
class ScrollDragRecognizer : public GestureRecognizer {
public:
    ScrollDragRecognizer() = default;
    std::string className() const override { return "ScrollDragRecognizer"; }

protected:
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void touchesCancelled(const std::set<Touch*>& touches, const Event& event) override;
    void reset() override;

private:
    ScrollView* scrollView() const;
    Point fingerLocation() const;

    Touch* finger_ = nullptr;
    Point start_;        // where the finger came down (fingerLocation)
    Point origin_;       // where the drag began
    Point startOffset_;  // content offset when the drag began
};

}  // namespace vl
