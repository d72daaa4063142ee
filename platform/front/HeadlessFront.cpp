#include "platform/front/HeadlessFront.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/front/ViewDump.h"
#include "platform/graphics/PNGEncoder.h"
#include "platform/ui/Application.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace vl {

namespace {

constexpr double kStepTime = 1.0 / 60;  // between the moves of a drag or pinch
constexpr double kPressTime = 0.05;     // a tap's finger time

// Splits a line into words; "quoted text" is one word and keeps its quotes.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated quote";
                return false;
            }
            out.push_back(line.substr(i, end - i + 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

bool number(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

bool count(const std::vector<std::string>& args, size_t i, int& steps, std::string& error) {
    if (i >= args.size()) return true;
    double v;
    if (!number(args[i], v) || v < 1 || v > 10000 || v != std::floor(v)) {
        error = "bad step count " + args[i];
        return false;
    }
    steps = static_cast<int>(v);
    if (i + 1 < args.size()) {
        error = "unexpected " + args[i + 1];
        return false;
    }
    return true;
}

void matches(const View* v, const std::string& token, const View*& found) {
    if (!HeadlessFront::isVisible(v)) return;
    bool hit = token[0] == '@' ? v->name() == token.substr(1) : v->text() == token.substr(1, token.size() - 2);
    if (hit) found = v;  // later in drawing order is further in front
    for (auto& child : v->subviews()) matches(child.get(), token, found);
}

}  // namespace

HeadlessFront::HeadlessFront(Application& app) : app_(app) {}

bool HeadlessFront::isVisible(const View* view) {
    const View* top = view;
    for (const View* v = view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0.01) return false;
        top = v;
    }
    const Window* w = dynamic_cast<const Window*>(top);
    if (!w) return false;
    Rect r = view->convertRectToView(view->bounds(), nullptr);
    return view == w || !r.intersection(w->bounds()).isEmpty();
}

View* HeadlessFront::findView(const std::string& token) const {
    Window* w = app_.window();
    if (!w || token.size() < 2) return nullptr;
    if (token[0] != '@' && !(token.front() == '"' && token.back() == '"')) return nullptr;
    const View* found = nullptr;
    for (auto& child : w->subviews()) matches(child.get(), token, found);
    for (auto& o : w->overlays()) matches(o.get(), token, found);
    return const_cast<View*>(found);
}

bool HeadlessFront::resolve(const std::vector<std::string>& args, size_t& i, Point& p, std::string& error) const {
    if (i >= args.size()) {
        error = "missing target";
        return false;
    }
    const std::string& a = args[i];
    if (a[0] == '@' || a[0] == '"') {
        View* v = findView(a);
        if (!v) {
            error = "no visible view " + a;
            return false;
        }
        Rect r = v->convertRectToView(v->bounds(), nullptr);
        Rect seen = r.intersection(app_.window()->bounds());
        p = (seen.isEmpty() ? r : seen).center();
        ++i;
        return true;
    }
    if (i + 1 >= args.size() || !number(args[i], p.x) || !number(args[i + 1], p.y)) {
        error = "bad target " + a;
        return false;
    }
    i += 2;
    return true;
}

void HeadlessFront::touch(int finger, int phase, Point p) {
    RunLoop& loop = RunLoop::main();
    app_.window()->handleTouches({{finger, static_cast<TouchPhase>(phase), p}}, loop.now());
    loop.runPending();
}

void HeadlessFront::beginGesture() {
    // Keep separate steps from counting as one multi-tap.
    RunLoop& loop = RunLoop::main();
    if (lastLift_ >= 0 && loop.now() - lastLift_ <= TapGestureRecognizer::kTapInterval)
        advance(lastLift_ + TapGestureRecognizer::kTapInterval + 0.05 - loop.now());
}

void HeadlessFront::endGesture() { lastLift_ = RunLoop::main().now(); }

void HeadlessFront::advance(double seconds) { RunLoop::main().advance(seconds); }

void HeadlessFront::settle() { RunLoop::main().runPending(); }

bool HeadlessFront::waitStep(double seconds) {
    advance(seconds);
    // Workers hand their results back through the run loop; give them a bounded time to do so.
    auto start = std::chrono::steady_clock::now();
    while (WorkerThread::outstanding() > 0) {
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (spent > kWorkerWaitBound) return false;
        WorkerThread::waitForAll(0.05);
        settle();
    }
    settle();
    return true;
}

bool HeadlessFront::runStep(const std::string& rawLine, std::string& error) {
    std::string line = rawLine;
    // A # outside quotes starts a comment.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '#' && !quoted) {
            line.resize(i);
            break;
        }
    }
    std::vector<std::string> args;
    if (!tokenize(line, args, error)) return false;
    if (args.empty()) return true;
    const std::string cmd = args[0];
    size_t i = 1;
    Point p;
    auto noMore = [&]() {
        if (i < args.size()) {
            error = "unexpected " + args[i];
            return false;
        }
        return true;
    };
    Window* w = app_.window();

    if (cmd == "tap" || cmd == "double-tap") {
        if (!resolve(args, i, p, error) || !noMore()) return false;
        if (fingerDown_) {
            error = "the finger is already down";
            return false;
        }
        beginGesture();
        for (int n = 0; n < (cmd == "tap" ? 1 : 2); ++n) {
            if (n) advance(0.1);
            touch(0, int(TouchPhase::Began), p);
            advance(kPressTime);
            touch(0, int(TouchPhase::Ended), p);
        }
        endGesture();
        return true;
    }
    if (cmd == "down") {
        if (!resolve(args, i, p, error) || !noMore()) return false;
        if (fingerDown_) {
            error = "the finger is already down";
            return false;
        }
        beginGesture();
        touch(0, int(TouchPhase::Began), p);
        fingerDown_ = true;
        finger_ = p;
        return true;
    }
    if (cmd == "move") {
        if (i + 2 != args.size() || !number(args[1], p.x) || !number(args[2], p.y)) {
            error = "move needs X Y";
            return false;
        }
        if (!fingerDown_) {
            error = "no finger is down";
            return false;
        }
        advance(kStepTime);
        touch(0, int(TouchPhase::Moved), p);
        finger_ = p;
        return true;
    }
    if (cmd == "up") {
        if (!noMore()) return false;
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
    if (cmd == "drag") {
        Point to;
        int steps = 10;
        if (!resolve(args, i, p, error)) return false;
        if (i + 1 >= args.size() || !number(args[i], to.x) || !number(args[i + 1], to.y)) {
            error = "drag needs a target and X Y";
            return false;
        }
        if (!count(args, i + 2, steps, error)) return false;
        if (fingerDown_) {
            error = "the finger is already down";
            return false;
        }
        beginGesture();
        touch(0, int(TouchPhase::Began), p);
        for (int s = 1; s <= steps; ++s) {
            advance(kStepTime);
            touch(0, int(TouchPhase::Moved), {p.x + (to.x - p.x) * s / steps, p.y + (to.y - p.y) * s / steps});
        }
        advance(kStepTime);
        touch(0, int(TouchPhase::Ended), to);
        endGesture();
        return true;
    }
    if (cmd == "pinch") {
        double scale;
        int steps = 10;
        if (!resolve(args, i, p, error)) return false;
        if (i >= args.size() || !number(args[i], scale) || scale <= 0) {
            error = "pinch needs a target and a positive SCALE";
            return false;
        }
        if (!count(args, i + 1, steps, error)) return false;
        if (fingerDown_) {
            error = "the finger is already down";
            return false;
        }
        beginGesture();
        RunLoop& loop = RunLoop::main();
        auto both = [&](double d, TouchPhase ph) {
            w->handleTouches({{1, ph, {p.x - d / 2, p.y}}, {2, ph, {p.x + d / 2, p.y}}}, loop.now());
            loop.runPending();
        };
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
    if (cmd == "wait") {
        double s;
        if (args.size() != 2 || !number(args[1], s) || s < 0) {
            error = "wait needs SECONDS";
            return false;
        }
        if (!waitStep(s)) {
            error = "worker threads still running after the wait bound";
            return false;
        }
        return true;
    }
    if (cmd == "screenshot") {
        if (args.size() != 2) {
            error = "screenshot needs FILE.png";
            return false;
        }
        ImagePtr shot = w->snapshot();
        if (!shot || !PNGEncoder::writeFile(*shot, args[1])) {
            error = "could not write " + args[1];
            return false;
        }
        return true;
    }
    if (cmd == "dump-views") {
        if (args.size() != 2) {
            error = "dump-views needs FILE";
            return false;
        }
        if (!paths::writeFileAtomically(args[1], ViewDump::visibleTree(*w))) {
            error = "could not write " + args[1];
            return false;
        }
        return true;
    }
    if (cmd == "expect-visible" || cmd == "expect-hidden") {
        if (args.size() != 2 || (args[1][0] != '@' && args[1][0] != '"')) {
            error = cmd + " needs a \"TEXT\" or @NAME target";
            return false;
        }
        bool visible = findView(args[1]) != nullptr;
        if (visible != (cmd == "expect-visible")) {
            error = args[1] + (visible ? " is visible" : " is not visible");
            return false;
        }
        return true;
    }
    error = "unknown step " + cmd;
    return false;
}

int HeadlessFront::runScript(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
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
