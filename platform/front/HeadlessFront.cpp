/*
 * Plays a script against an application. runScript passes lines in order to runStep, which splits
 * a line into words, finds the verb in the steps() table and calls that member. Touch steps
 * resolve their target to a window point, send touches stamped with the run loop's clock and then
 * run pending work, so the next step sees the result. Between steps, fingerDown_ and finger_
 * remember a finger held by `down`, and lastLift_ remembers when the last gesture ended. A step
 * that returns false must leave a reason in the error string, or leave it empty to have its usage
 * printed.
 */
#include "platform/front/HeadlessFront.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/front/ScriptHooks.h"
#include "platform/front/ScriptLine.h"
#include "platform/front/ViewDump.h"
#include "platform/graphics/PNGEncoder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace vl {

namespace {

constexpr double kStepTime = 1.0 / 60;  // between the moves of a drag or pinch
constexpr double kPressTime = 0.05;     // a tap's finger time

// A missing word succeeds and leaves the caller's default in place. The range is tested on the
// double, so the cast to int cannot overflow. A word after the count gives false without an error,
// which makes runStep print the usage: `drag @a 1 2 5 6` ends that way, while a count of 2.5 gets
// its own message.
bool stepCount(const HeadlessFront::Words& words, size_t i, int& steps, std::string& error) {
    if (i >= words.size()) return true;
    double v;
    if (!parseScriptNumber(words[i], v) || v < 1 || v > 10000 || v != std::floor(v)) {
        error = "bad step count " + words[i];
        return false;
    }
    steps = static_cast<int>(v);
    return i + 1 == words.size();
}

// Shown as far as the view tree goes: neither it nor an ancestor hidden or transparent, and on a window.
bool isShown(const View* view, const Window** window = nullptr) {
    // Climbs to the root, so one hidden or nearly transparent ancestor is enough to hide the view.
    // `window` is written only when the climb reaches the root.
    const View* top = view;
    for (const View* v = view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0.01) return false;
        top = v;
    }
    // A view that was removed from its window ends at a root that is not a Window; the cast then
    // gives null and the view does not count as shown.
    const Window* w = dynamic_cast<const Window*>(top);
    if (window) *window = w;
    return w != nullptr;
}

// The minimum of two characters keeps a lone @ from being a target, and lets means() read token[0]
// without a check of its own.
bool isTarget(const std::string& word) { return word.size() >= 2 && (word[0] == '@' || isQuoted(word)); }

bool means(const View* v, const std::string& token) {
    return token[0] == '@' ? v->name() == token.substr(1) : v->text() == unquoted(token);
}

// Every view the token means, in drawing order (later ones further in front).
void collect(const View* v, const std::string& token, std::vector<const View*>& out) {
    // The parent goes in before its children, so when both match, the child comes later and counts
    // as further in front.
    if (means(v, token)) out.push_back(v);
    for (auto& child : v->subviews()) collect(child.get(), token, out);
}

// The walk starts below the window, so the window itself is never a match. Overlays are added
// after the window's own views, which places them in front.
std::vector<const View*> viewsMeant(const Window& w, const std::string& token) {
    std::vector<const View*> out;
    for (auto& child : w.subviews()) collect(child.get(), token, out);
    for (auto& o : w.overlays()) collect(o.get(), token, out);
    return out;
}

}  // namespace

// Built once, on the first call. runStep takes the first entry whose verb is equal, so verbs must
// be unique; a new step needs an entry here and a member of the same signature.
const std::vector<HeadlessFront::Step>& HeadlessFront::steps() {
    static const std::vector<Step> table = {
        {"tap", "tap T", &HeadlessFront::tapStep},
        {"double-tap", "double-tap T", &HeadlessFront::doubleTapStep},
        {"down", "down T", &HeadlessFront::downStep},
        {"move", "move X Y", &HeadlessFront::moveStep},
        {"up", "up", &HeadlessFront::upStep},
        {"drag", "drag T X Y [STEPS]", &HeadlessFront::dragStep},
        {"pinch", "pinch T SCALE [STEPS]", &HeadlessFront::pinchStep},
        {"wait", "wait SECONDS", &HeadlessFront::waitStep},
        {"screenshot", "screenshot FILE.png", &HeadlessFront::screenshotStep},
        {"dump-views", "dump-views FILE", &HeadlessFront::dumpViewsStep},
        {"expect-visible", "expect-visible \"TEXT\"|@NAME", &HeadlessFront::expectVisibleStep},
        {"expect-hidden", "expect-hidden \"TEXT\"|@NAME", &HeadlessFront::expectHiddenStep},
        {"choose", "choose \"NAME\"", &HeadlessFront::chooseStep},
        {"activate", "activate @NAME", &HeadlessFront::activateStep},
        {"set", "set @NAME VALUE", &HeadlessFront::setStep},
    };
    return table;
}

HeadlessFront::HeadlessFront(Application& app) : app_(app) {}

// Adds to isShown that the frame must overlap the window. In a window 320 points wide, a view
// starting at x = 400 is not visible, while one from 300 to 400 is. Being covered by another view
// or clipped by a parent is not examined.
bool HeadlessFront::isVisible(const View* view) {
    const Window* w = nullptr;
    if (!isShown(view, &w)) return false;
    Rect r = view->convertRectToView(view->bounds(), nullptr);
    return view == w || !r.intersection(w->bounds()).isEmpty();
}

View* HeadlessFront::findView(const std::string& token) const {
    Window* w = app_.window();
    if (!w || !isTarget(token)) return nullptr;
    const View* found = nullptr;
    // A later match replaces an earlier one, so the last visible view in drawing order wins.
    for (const View* v : viewsMeant(*w, token))
        if (isVisible(v)) found = v;
    return const_cast<View*>(found);
}

// Asks isShown and not isVisible, so a control scrolled off the window can still be activated or
// set. `error` must be empty on entry, since the result is decided by whether it still is at the
// end.
Control* HeadlessFront::reachableControl(const std::string& word, std::string& error) const {
    if (word.size() < 2 || word[0] != '@') return nullptr;  // the usage
    std::vector<const View*> named = viewsMeant(*app_.window(), word);
    if (named.empty()) {
        error = "no view " + word;
        return nullptr;
    }
    // Starts with the frontmost match of any state, so that when none is shown there is still a
    // view to report as hidden.
    const View* chosen = named.back();
    for (const View* v : named)
        if (isShown(v)) chosen = v;
    auto* control = dynamic_cast<Control*>(const_cast<View*>(chosen));
    if (!isShown(chosen)) error = word + " is hidden";
    else if (!control) error = word + " is not a control";
    else if (!control->isEnabled()) error = word + " is disabled";
    return error.empty() ? control : nullptr;
}

// Moves `i` past the words it used, one for a view and two for a pair of numbers, so the caller
// can go on from there or check that nothing is left over.
bool HeadlessFront::resolve(const Words& words, size_t& i, Point& p, std::string& error) const {
    if (i >= words.size()) return false;
    const std::string& a = words[i];
    if (isTarget(a)) {
        View* v = findView(a);
        if (!v) {
            error = "no visible view " + a;
            return false;
        }
        Rect r = v->convertRectToView(v->bounds(), nullptr);
        // Aims at the middle of the part inside the window. For a view from x = 300 to 400 in a
        // window 320 wide this gives 310; its own centre, 350, would lie outside.
        Rect seen = r.intersection(app_.window()->bounds());
        p = (seen.isEmpty() ? r : seen).center();
        ++i;
        return true;
    }
    if (i + 1 >= words.size() || !parseScriptNumber(a, p.x) || !parseScriptNumber(words[i + 1], p.y)) {
        error = "bad target " + a;
        return false;
    }
    i += 2;
    return true;
}

// Callers test this after the words have been checked, so a mistake in the words is reported
// before a finger that is still down.
bool HeadlessFront::fingerIsFree(std::string& error) const {
    if (fingerDown_) error = "the finger is already down";
    return !fingerDown_;
}

void HeadlessFront::touch(int finger, int phase, Point p) {
    RunLoop& loop = RunLoop::main();
    // The touch carries the current virtual time. Running pending work straight away lets what the
    // handlers posted take effect before the clock or the finger moves again.
    app_.window()->handleTouches({{finger, static_cast<TouchPhase>(phase), p}}, loop.now());
    loop.runPending();
}

void HeadlessFront::beginGesture() {
    // Keep separate steps from counting as one multi-tap.
    RunLoop& loop = RunLoop::main();
    // lastLift_ is -1 until a first gesture has ended, so the first one never waits. Otherwise the
    // clock moves to 0.05 s past the tap interval: were the interval 0.3 and the last lift at 2.0,
    // a gesture asked for at 2.1 would begin at 2.35.
    if (lastLift_ >= 0 && loop.now() - lastLift_ <= TapGestureRecognizer::kTapInterval)
        advance(lastLift_ + TapGestureRecognizer::kTapInterval + 0.05 - loop.now());
}

void HeadlessFront::endGesture() { lastLift_ = RunLoop::main().now(); }

void HeadlessFront::advance(double seconds) { RunLoop::main().advance(seconds); }

void HeadlessFront::settle() { RunLoop::main().runPending(); }

// Virtual time passes first, because timers that fire in it may start workers. The wait that
// follows is measured on the steady clock, since workers run in real time.
bool HeadlessFront::waitForWorkers(double seconds) {
    advance(seconds);
    // Workers hand their results back through the run loop; give them a bounded time to do so.
    auto start = std::chrono::steady_clock::now();
    // The count is read again after each settle, because a result handed back may start another
    // worker. One round blocks for at most 0.05 s, so results are taken up soon after they arrive.
    while (WorkerThread::outstanding() > 0) {
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (spent > kWorkerWaitBound) return false;
        WorkerThread::waitForAll(0.05);
        settle();
    }
    // A worker posts its result before it returns, so the count can reach zero with that result
    // still queued. This last run delivers it.
    settle();
    return true;
}

// ---- Fingers

bool HeadlessFront::taps(const Words& words, int count, std::string& error) {
    size_t i = 1;
    Point p;
    // The point is found once, so the second tap of a double tap lands in the same place even if
    // the first one moved the view.
    if (!resolve(words, i, p, error) || i != words.size() || !fingerIsFree(error)) return false;
    // Called once for the whole series and not for each tap, since its pause would split a double
    // tap into two single ones. Counted from here, a double tap touches at 0 and 0.15 s and lifts
    // at 0.05 and 0.20 s.
    beginGesture();
    for (int n = 0; n < count; ++n) {
        if (n) advance(0.1);
        touch(0, int(TouchPhase::Began), p);
        advance(kPressTime);
        touch(0, int(TouchPhase::Ended), p);
    }
    endGesture();
    return true;
}

bool HeadlessFront::tapStep(const Words& words, std::string& error) { return taps(words, 1, error); }

bool HeadlessFront::doubleTapStep(const Words& words, std::string& error) { return taps(words, 2, error); }

bool HeadlessFront::downStep(const Words& words, std::string& error) {
    size_t i = 1;
    Point p;
    if (!resolve(words, i, p, error) || i != words.size() || !fingerIsFree(error)) return false;
    beginGesture();
    touch(0, int(TouchPhase::Began), p);
    // From here on tap, drag, pinch and another `down` are refused until `up` clears the flag. The
    // gesture is still open, so endGesture is left to upStep.
    fingerDown_ = true;
    finger_ = p;
    return true;
}

bool HeadlessFront::moveStep(const Words& words, std::string& error) {
    Point p;
    if (words.size() != 3 || !parseScriptNumber(words[1], p.x) || !parseScriptNumber(words[2], p.y)) return false;
    if (!fingerDown_) {
        error = "no finger is down";
        return false;
    }
    // Time passes before the touch, so successive moves carry different times.
    advance(kStepTime);
    touch(0, int(TouchPhase::Moved), p);
    // `up` takes no coordinates and lifts the finger at this point.
    finger_ = p;
    return true;
}

bool HeadlessFront::upStep(const Words& words, std::string& error) {
    if (words.size() != 1) return false;
    if (!fingerDown_) {
        error = "no finger is down";
        return false;
    }
    advance(kStepTime);
    touch(0, int(TouchPhase::Ended), finger_);
    fingerDown_ = false;
    endGesture();
    return true;
}

bool HeadlessFront::dragStep(const Words& words, std::string& error) {
    size_t i = 1;
    Point p, to;
    int steps = 10;
    if (!resolve(words, i, p, error)) return false;
    if (i + 1 >= words.size() || !parseScriptNumber(words[i], to.x) || !parseScriptNumber(words[i + 1], to.y))
        return false;
    // The optional count follows the two coordinates, hence i + 2. No touch has been sent yet, so
    // a refused drag leaves the views as they were.
    if (!stepCount(words, i + 2, steps, error) || !fingerIsFree(error)) return false;
    beginGesture();
    touch(0, int(TouchPhase::Began), p);
    // Starts at 1 because Began already stands for the start point. From x = 100 to 200 in 10
    // steps the moves go to 110, 120 and on to 200; with the pause before the lift the drag takes
    // 11/60 s.
    for (int s = 1; s <= steps; ++s) {
        advance(kStepTime);
        touch(0, int(TouchPhase::Moved), {p.x + (to.x - p.x) * s / steps, p.y + (to.y - p.y) * s / steps});
    }
    advance(kStepTime);
    touch(0, int(TouchPhase::Ended), to);
    endGesture();
    return true;
}

bool HeadlessFront::pinchStep(const Words& words, std::string& error) {
    size_t i = 1;
    Point p;
    double scale;
    int steps = 10;
    if (!resolve(words, i, p, error)) return false;
    // A scale of zero or less is refused, which keeps the distance between the fingers positive.
    if (i >= words.size() || !parseScriptNumber(words[i], scale) || scale <= 0) return false;
    if (!stepCount(words, i + 1, steps, error) || !fingerIsFree(error)) return false;
    beginGesture();
    RunLoop& loop = RunLoop::main();
    Window* w = app_.window();
    // Sends both fingers in one call, placed evenly about p so the centre stays still. They are
    // numbered 1 and 2, apart from the 0 that the single-finger steps use.
    auto both = [&](double d, TouchPhase ph) {
        w->handleTouches({{1, ph, {p.x - d / 2, p.y}}, {2, ph, {p.x + d / 2, p.y}}}, loop.now());
        loop.runPending();
    };
    // With SCALE 2 and 10 steps the distance goes from 100 to 110 at the first move and to 200 at
    // the last.
    double d0 = kPinchStartDistance, d1 = d0 * scale;
    both(d0, TouchPhase::Began);
    for (int s = 1; s <= steps; ++s) {
        advance(kStepTime);
        both(d0 + (d1 - d0) * s / steps, TouchPhase::Moved);
    }
    advance(kStepTime);
    both(d1, TouchPhase::Ended);
    endGesture();
    return true;
}

// ---- Time and output

bool HeadlessFront::waitStep(const Words& words, std::string& error) {
    double s;
    if (words.size() != 2 || !parseScriptNumber(words[1], s) || s < 0) return false;
    // `wait 0` moves no time but still waits for running workers.
    if (!waitForWorkers(s)) error = "worker threads still running after the wait bound";
    return error.empty();
}

bool HeadlessFront::screenshotStep(const Words& words, std::string& error) {
    if (words.size() != 2) return false;
    ImagePtr shot = app_.window()->snapshot();
    // A missing picture and a failed write give the same message.
    if (!shot || !PNGEncoder::writeFile(*shot, words[1])) error = "could not write " + words[1];
    return error.empty();
}

bool HeadlessFront::dumpViewsStep(const Words& words, std::string& error) {
    if (words.size() != 2) return false;
    // Kept apart from `error`, because an empty `error` is what marks the step as passed.
    std::string reason;
    if (!paths::writeFileAtomically(words[1], ViewDump::visibleTree(*app_.window()), &reason))
        error = "could not write " + words[1] + ": " + reason;
    return error.empty();
}

// ---- Expectations

bool HeadlessFront::expectVisible(const Words& words, bool visible, std::string& error) const {
    // A word that is neither quoted nor an @NAME must stop here: findView returns null for it, and
    // expect-hidden would pass on a forgotten quote.
    if (words.size() != 2 || !isTarget(words[1])) return false;
    // findView gives null both for a view that is not visible and for one that does not exist, so
    // expect-hidden also passes for a name no view has.
    if ((findView(words[1]) != nullptr) != visible)
        error = words[1] + (visible ? " is not visible" : " is visible");
    return error.empty();
}

bool HeadlessFront::expectVisibleStep(const Words& words, std::string& error) { return expectVisible(words, true, error); }

bool HeadlessFront::expectHiddenStep(const Words& words, std::string& error) { return expectVisible(words, false, error); }

// ---- What a person reaches without aiming a finger

bool HeadlessFront::chooseStep(const Words& words, std::string& error) {
    if (words.size() != 2 || !isQuoted(words[1])) return false;
    const EffectChooser& choose = installedEffectChooser();
    // The chooser is an empty function until the application installs one, and calling an empty
    // std::function throws.
    if (!choose) error = "this application has no effect to choose";
    else if (!choose(unquoted(words[1]))) error = "could not choose " + words[1];
    settle();
    return error.empty();
}

bool HeadlessFront::activateStep(const Words& words, std::string& error) {
    if (words.size() != 2) return false;
    // A word without @ gives null and no error, which ends as the usage message. No touch is sent
    // on this path, so it also works while a finger is down.
    Control* control = reachableControl(words[1], error);
    if (!control) return false;
    control->accessibilityActivate();
    settle();
    return true;
}

bool HeadlessFront::setStep(const Words& words, std::string& error) {
    double value;
    if (words.size() != 3 || !parseScriptNumber(words[2], value)) return false;
    Control* control = reachableControl(words[1], error);
    if (!control) return false;
    auto* slider = dynamic_cast<Slider*>(control);
    if (!slider) {
        error = words[1] + " is not a slider";
        return false;
    }
    // The number is passed on as written; no range is checked here.
    slider->accessibilitySetValue(value);
    settle();
    return true;
}

// ---- Scripts

bool HeadlessFront::runStep(const std::string& line, std::string& error) {
    Words words;
    if (!splitScriptLine(line, words, error)) return false;
    // A blank line or one with only a comment has no words and counts as passed.
    if (words.empty()) return true;
    for (const Step& step : steps()) {
        if (words[0] != step.verb) continue;
        if ((this->*step.run)(words, error)) return true;
        // A reason set by the step is kept; the usage fills in only when there is none.
        if (error.empty()) error = std::string("usage: ") + step.usage;
        return false;
    }
    error = "unknown step " + words[0];
    return false;
}

int HeadlessFront::runScript(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number printed on failure is the line's place
        // in the script.
        ++n;
        // getline removes only the newline, so scripts with CRLF line ends would otherwise show a
        // stray carriage return in the failure message.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A new string for each line, since several steps report success as error.empty() and an
        // old reason would make them fail.
        std::string error;
        if (!runStep(line, error)) {
            std::fprintf(stderr, "FAILED line %d: %s: %s\n", n, line.c_str(), error.c_str());
            std::fflush(stderr);
            return 1;
        }
    }
    // A finger still down at the end is lifted, so the application ends without a touch in flight.
    if (fingerDown_) touch(0, int(TouchPhase::Ended), finger_);
    settle();
    return 0;
}

int HeadlessFront::runScriptFile(const std::string& path) {
    std::string text;
    if (!paths::readFile(path, text)) {
        std::fprintf(stderr, "FAILED: cannot read script %s\n", path.c_str());
        return 1;
    }
    return runScript(text);
}

}  // namespace vl
