#pragma once

#include "platform/base/Geometry.h"

namespace vl {

class View;
class Window;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen, from touch-down to lift. The window owns it; views see it by pointer for the
// touch's whole life and must not keep the pointer after it ended or was cancelled.
class Touch {
public:
    int identifier() const { return id_; }
    TouchPhase phase() const { return phase_; }
    // Taps in quick succession at about the same place (1 for a single tap).
    int tapCount() const { return tapCount_; }
    double timestamp() const { return timestamp_; }
    // The view hit at touch-down; it gets every later phase of this touch.
    View* view() const { return view_; }
    Window* window() const { return window_; }

    // Location in the coordinates of view's bounds (nullptr: window points).
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;
    Point windowLocation() const { return location_; }

private:
    friend class Window;
    int id_ = 0;
    TouchPhase phase_ = TouchPhase::Began;
    int tapCount_ = 1;
    double timestamp_ = 0;
    Point location_;
    Point previous_;
    View* view_ = nullptr;
    Window* window_ = nullptr;
    bool deliverToView_ = true;  // false once a gesture recogniser cancelled it in its view
};

}  // namespace vl
