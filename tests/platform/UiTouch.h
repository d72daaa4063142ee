#pragma once

// Drives a window with fingers on the run loop's virtual clock, the way the headless front does.

#include "platform/base/RunLoop.h"
#include "platform/ui/Window.h"

namespace vl::test {

class Fingers {
public:
    explicit Fingers(Window& w) : w_(w) {}
    void down(Point p, int finger = 0) { send(finger, TouchPhase::Began, p); }
    void move(Point p, int finger = 0) { send(finger, TouchPhase::Moved, p); }
    void up(Point p, int finger = 0) { send(finger, TouchPhase::Ended, p); }
    void cancel(Point p, int finger = 0) { send(finger, TouchPhase::Cancelled, p); }
    void tap(Point p) {
        down(p);
        wait(0.05);
        up(p);
    }
    void wait(double s) { RunLoop::main().advance(s); }
    // Two fingers on a horizontal line around c, spread from d0 to d1 points apart in steps.
    void pinch(Point c, double d0, double d1, int steps) {
        auto both = [&](double d, TouchPhase ph) {
            w_.handleTouches({{1, ph, {c.x - d / 2, c.y}}, {2, ph, {c.x + d / 2, c.y}}}, RunLoop::main().now());
            RunLoop::main().runPending();
        };
        both(d0, TouchPhase::Began);
        for (int i = 1; i <= steps; ++i) {
            wait(0.016);
            both(d0 + (d1 - d0) * i / steps, TouchPhase::Moved);
        }
        both(d1, TouchPhase::Ended);
    }

private:
    void send(int finger, TouchPhase ph, Point p) {
        w_.handleTouches({{finger, ph, p}}, RunLoop::main().now());
        RunLoop::main().runPending();
    }
    Window& w_;
};

// Each test starts on a fresh virtual clock.
inline void freshClock() { RunLoop::main().useVirtualClock(true); }

}  // namespace vl::test
