#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vl {

class Application;
class Control;
class View;

// Drives an application without a window, from a script: one step a line, `#` starts a comment. The steps
// are the table steps() (the README lists them). A target T is `X Y` (window points), "TEXT" (the frontmost
// visible view whose title or text is TEXT) or @NAME (the frontmost visible view of that name). The clock
// is virtual: only `wait` and the steps' own finger timings move it; touches that would otherwise fall
// within one multi-tap are kept apart. Relative file names are taken from the current folder.
class HeadlessFront {
public:
    static constexpr double kWorkerWaitBound = 60;  // seconds of real time `wait` grants workers
    static constexpr double kPinchStartDistance = 100;

    using Words = std::vector<std::string>;  // a step's words, its verb first
    struct Step {
        const char* verb;
        const char* usage;  // the step as written, printed when its words do not fit
        bool (HeadlessFront::*run)(const Words& words, std::string& error);
    };
    static const std::vector<Step>& steps();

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
    // Steps: false with an empty error means the words do not fit the usage.
    bool tapStep(const Words& words, std::string& error);
    bool doubleTapStep(const Words& words, std::string& error);
    bool downStep(const Words& words, std::string& error);
    bool moveStep(const Words& words, std::string& error);
    bool upStep(const Words& words, std::string& error);
    bool dragStep(const Words& words, std::string& error);
    bool pinchStep(const Words& words, std::string& error);
    bool waitStep(const Words& words, std::string& error);
    bool screenshotStep(const Words& words, std::string& error);
    bool dumpViewsStep(const Words& words, std::string& error);
    bool expectVisibleStep(const Words& words, std::string& error);
    bool expectHiddenStep(const Words& words, std::string& error);
    bool chooseStep(const Words& words, std::string& error);
    bool activateStep(const Words& words, std::string& error);
    bool setStep(const Words& words, std::string& error);

    bool resolve(const Words& words, size_t& i, Point& p, std::string& error) const;
    bool taps(const Words& words, int count, std::string& error);
    bool expectVisible(const Words& words, bool visible, std::string& error) const;
    // The control an @NAME word means, hit test or not: the frontmost of that name that is shown, else a
    // reason (none, hidden, not a control, disabled).
    Control* reachableControl(const std::string& word, std::string& error) const;
    bool fingerIsFree(std::string& error) const;
    void touch(int finger, int phase, Point p);
    void beginGesture();
    void endGesture();
    void advance(double seconds);
    void settle();
    bool waitForWorkers(double seconds);

    Application& app_;
    bool fingerDown_ = false;
    Point finger_;
    double lastLift_ = -1;
};

}  // namespace vl
