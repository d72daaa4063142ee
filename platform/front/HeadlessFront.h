#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vl {

class Application;
class View;

// Drives an application without a window, from a script: one step a line, `#` starts a comment.
//   tap T | double-tap T | down T | move X Y | up | drag T X Y [STEPS] | pinch T SCALE [STEPS]
//   wait SECONDS | screenshot FILE.png | dump-views FILE | expect-visible T | expect-hidden T
// A target T is `X Y` (window points), "TEXT" (the frontmost visible view whose title or text is TEXT) or
// @NAME (the frontmost visible view of that name). The clock is virtual: only `wait` and the steps' own
// finger timings move it; touches that would otherwise fall within one multi-tap are kept apart.
// Relative file names are taken from the current folder.
class HeadlessFront {
public:
    static constexpr double kWorkerWaitBound = 60;  // seconds of real time `wait` grants workers
    static constexpr double kPinchStartDistance = 100;

    explicit HeadlessFront(Application& app);

    // 0 when every step passed; otherwise prints "FAILED line N: <line>: <reason>" and returns 1.
    int runScriptFile(const std::string& path);
    int runScript(const std::string& text);
    // One step; false with a reason when it failed.
    bool runStep(const std::string& line, std::string& error);

    // The frontmost visible view a "TEXT" or @NAME token means (nullptr when none).
    View* findView(const std::string& token) const;
    static bool isVisible(const View* view);

private:
    bool resolve(const std::vector<std::string>& args, size_t& i, Point& p, std::string& error) const;
    void touch(int finger, int phase, Point p);
    void beginGesture();
    void endGesture();
    void advance(double seconds);
    void settle();
    bool waitStep(double seconds);

    Application& app_;
    bool fingerDown_ = false;
    Point finger_;
    double lastLift_ = -1;
};

}  // namespace vl
