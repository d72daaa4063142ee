/*
 * Shows the application in an SDL window and turns mouse, wheel and touch events into touches on
 * its Window. run() opens the window, then repeats: wait for events, handle them, run pending work
 * and present a frame if one is due. A frame is composed into a cairo surface, copied to a texture
 * and drawn into the rectangle shown_. toPoints reads the same rectangle to map events back, so
 * fitToWindow must run whenever the size changes. At the end, touches are cancelled and the
 * application terminated before close() releases SDL.
 */
#include "platform/front/WindowFront.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/ui/Application.h"

namespace vl {

namespace {
constexpr int kMouseFinger = 0;
// The two fingers of the pinch that the wheel makes, numbered apart from the mouse's finger.
constexpr int kPinchA = 900, kPinchB = 901;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}
}  // namespace

WindowFront::Display WindowFront::probeDisplay(Size screenPoints) {
    static const std::string advice =
        "run it under a virtual X server (xvfb-run -a vistelune) or drive it from a script (vistelune --headless SCRIPT)";
    Display d;
    const bool driverAsked = isSet("SDL_VIDEODRIVER");
    if (!driverAsked && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        d.problem = "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); " + advice;
        return d;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        d.problem = std::string("cannot open the display (") + SDL_GetError() + "); " + advice;
        return d;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    // SDL can settle on a driver that shows nothing when no other works. That is accepted only if
    // SDL_VIDEODRIVER was set, as a deliberate choice.
    if (!driverAsked && (name == "offscreen" || name == "dummy")) {
        d.problem = "no display to show the window on; " + advice;
    } else {
        d.usable = true;
        SDL_Rect area{};
        const bool known = SDL_GetDisplayUsableBounds(0, &area) == 0;
        // For a screen of 320 x 480 points, scale 2 needs an area 640 wide and 960 plus the title
        // bar allowance high; a 1366 x 768 display therefore gets scale 1. If the area cannot be
        // read, scale 2 is taken.
        const bool fits = area.w >= 2 * screenPoints.width && area.h >= 2 * screenPoints.height + kTitleBarAllowance;
        d.fittingScale = !known || fits ? 2 : 1;
    }
    // Balances the init above; open() starts SDL again for the real window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return d;
}

WindowFront::WindowFront(Application& app) : app_(app) {}

// run() has usually closed already; close() clears what it releases, so a second call does no
// harm.
WindowFront::~WindowFront() { close(); }

void WindowFront::requestQuit() {
    quit_ = true;
    // The flag alone would be noticed only when the current wait ends, up to 250 ms later; the
    // event ends it at once. Before SDL is started there is no queue to push to.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

bool WindowFront::open() {
    // SDL must not draw its window with GL: that breaks the engine's EGL context on this thread.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // a resized window shows the screen smoothly
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("Cannot start the window system: ") + SDL_GetError());
        return false;
    }
    Window* w = app_.window();
    scale_ = w->scale();
    Size px = w->pixelSize();
    width_ = static_cast<int>(px.width);
    height_ = static_cast<int>(px.height);
    window_ = SDL_CreateWindow("Vistelune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    // Each object is made only if the one before it exists, so the single test of texture_ below
    // covers all three. On failure run() calls close(), which releases those that were made.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_) {
        logLine(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    fitToWindow();
    // Cairo's ARGB32 and SDL's ARGB8888 both store a pixel as a native 32-bit word with alpha on
    // top, so present() can copy the bytes without converting them.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        logLine("Cannot make the screen surface");
        return false;
    }
    // An event type of its own whose sole use is to end SDL_WaitEventTimeout when work arrives;
    // handle() ignores it.
    wakeEvent_ = SDL_RegisterEvents(1);
    // Copied so that the handler captures a plain number and not this object.
    unsigned wake = wakeEvent_;
    RunLoop::main().setWakeHandler([wake] {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
    });
    return true;
}

void WindowFront::close() {
    // The handler goes first, so that no wake event is pushed once SDL is shut down. The timer
    // must go too, as its callback holds `this`.
    RunLoop::main().setWakeHandler({});
    if (wheelTimer_) RunLoop::main().cancelTimer(wheelTimer_);
    wheelTimer_ = 0;
    if (surface_) cairo_surface_destroy(surface_);
    // Released in the reverse order of creation, since the texture belongs to the renderer and the
    // renderer to the window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    surface_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (SDL_WasInit(0)) SDL_Quit();
}

int WindowFront::run() {
    if (!open()) {
        close();
        return 1;
    }
    RunLoop& loop = RunLoop::main();
    running_ = true;
    present();
    while (!quit_ && !app_.isTerminating()) {
        // Read before the wait, so an animation that ends during the wait still gets one more
        // frame, with its final state.
        bool animating = loop.now() < View::animationsEndTime();
        double untilTimer = loop.secondsUntilNextTimer();
        // The wait in milliseconds: 250 when idle, 16 (about 60 frames a second) while animating,
        // less if a timer is due sooner, and none if work is queued. Rounding up keeps the loop
        // from waking just before a timer and spinning: 4.2 ms becomes 5.
        int timeout = 250;
        if (animating) timeout = 16;
        if (untilTimer >= 0) timeout = std::min(timeout, static_cast<int>(std::ceil(untilTimer * 1000)));
        if (loop.hasPostedWork()) timeout = 0;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout)) {
            // The rest of the queue is emptied before presenting, so a burst of mouse moves costs
            // one frame and not one each.
            handle(e);
            while (!quit_ && SDL_PollEvent(&e)) handle(e);
        }
        loop.runPending();
        if (app_.window()->needsCompose() || animating) present();
    }
    // Fingers still down end as cancelled, so no view waits for a lift that never comes.
    app_.window()->cancelAllTouches(loop.now());
    app_.terminate();
    loop.runPending();
    running_ = false;
    close();
    return 0;
}

void WindowFront::fitToWindow() {
    int w = 0, h = 0;
    // If the size cannot be read or is empty, the size the window was created with stands in,
    // which keeps the later divisions away from zero.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = width_;
        h = height_;
    }
    windowPixels_ = {double(w), double(h)};
    Rect fit = aspectFit({double(width_), double(height_)}, {0, 0, double(w), double(h)});
    // Rounded to whole pixels, so the rectangle drawn by present() is exactly the one toPoints()
    // uses. A 640 x 960 screen in a 1000 x 960 window is shown at x = 180 with its size unchanged.
    shown_ = {std::round(fit.minX()), std::round(fit.minY()), std::round(fit.width()), std::round(fit.height())};
}

void WindowFront::present() {
    app_.window()->composeInto(surface_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_), cairo_image_surface_get_stride(surface_));
    // Black fills the bars beside the screen when the window has other proportions.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{int(shown_.minX()), int(shown_.minY()), int(shown_.width()), int(shown_.height())};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    ++frames_;
}

Point WindowFront::toPoints(double x, double y) const {
    // At scale 2, a screen 640 pixels wide shown 1280 wide has 4 window pixels to a point. The
    // width alone is enough, as the proportions are kept. A position in the bars gives a point
    // outside the screen; it is not clamped.
    const double pixelsPerPoint = scale_ * shown_.width() / width_;
    return {(x - shown_.minX()) / pixelsPerPoint, (y - shown_.minY()) / pixelsPerPoint};
}

void WindowFront::handle(const SDL_Event& e) {
    Window* w = app_.window();
    double now = RunLoop::main().now();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) w->setNeedsCompose();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                fitToWindow();
                w->setNeedsCompose();
            }
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && w->hasActiveTouches()) {
                // With the state cleared, a later button release or finger movement from before
                // the loss finds no touch and is dropped. A wheel timer still running finds
                // wheelPinch_ false and ends nothing.
                mouseDown_ = false;
                fingers_.clear();
                wheelPinch_ = false;
                w->cancelAllTouches(now);
            }
            break;
        // Mouse events that SDL makes from touches are skipped: the finger events carry those.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            w->handleTouches({{kMouseFinger, TouchPhase::Began, toPoints(e.button.x, e.button.y)}}, now);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            w->handleTouches({{kMouseFinger, TouchPhase::Moved, toPoints(e.motion.x, e.motion.y)}}, now);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            w->handleTouches({{kMouseFinger, TouchPhase::Ended, toPoints(e.button.x, e.button.y)}}, now);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            // The pointer position is asked for separately, and the notches are turned round when
            // the system reports a flipped direction.
            SDL_GetMouseState(&mx, &my);
            double notches = e.wheel.y * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            if (notches != 0) wheel(notches, toPoints(mx, my));
            break;
        }
        // Touch events that SDL makes from the mouse are skipped: the mouse events carry those.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window from 0 to 1, so they are
            // multiplied up to pixels first.
            Point p = toPoints(e.tfinger.x * windowPixels_.width, e.tfinger.y * windowPixels_.height);
            long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (fingers_.count(id)) break;
                // SDL's ids are replaced by a running number, so a finger that returns under an
                // old id starts as a new touch.
                fingers_[id] = nextFinger_++;
                w->handleTouches({{fingers_[id], TouchPhase::Began, p}}, now);
            } else {
                auto it = fingers_.find(id);
                // A finger forgotten after the focus was lost is ignored until it touches down
                // again.
                if (it == fingers_.end()) break;
                bool up = e.type == SDL_FINGERUP;
                w->handleTouches({{it->second, up ? TouchPhase::Ended : TouchPhase::Moved, p}}, now);
                if (up) fingers_.erase(it);
            }
            break;
        }
        default:
            break;
    }
}

// Plays wheel notches as a two-finger pinch: the first notch puts the fingers down, each notch
// moves them, and a pause lifts them.
void WindowFront::wheel(double notches, Point at) {
    Window* w = app_.window();
    RunLoop& loop = RunLoop::main();
    double now = loop.now();
    if (!wheelPinch_) {
        if (mouseDown_) return;  // one gesture at a time
        wheelPinch_ = true;
        // The centre stays where the first notch was, even if the pointer moves during the pinch.
        wheelCenter_ = at;
        wheelDistance_ = kWheelPinchSpan;
        w->handleTouches({{kPinchA, TouchPhase::Began, {at.x - wheelDistance_ / 2, at.y}},
                          {kPinchB, TouchPhase::Began, {at.x + wheelDistance_ / 2, at.y}}},
                         now);
    }
    // Multiplying by a power makes equal notches up and down cancel out, as long as the limits are
    // not reached. With a step of 1.1, two notches would widen the distance by 1.21.
    wheelDistance_ = std::clamp(wheelDistance_ * std::pow(kWheelStep, notches), 1.0, 100000.0);
    Point c = wheelCenter_;
    w->handleTouches({{kPinchA, TouchPhase::Moved, {c.x - wheelDistance_ / 2, c.y}},
                      {kPinchB, TouchPhase::Moved, {c.x + wheelDistance_ / 2, c.y}}},
                     now);
    // Each notch restarts the countdown, so the pinch ends kWheelPinchEnd after the last one.
    if (wheelTimer_) loop.cancelTimer(wheelTimer_);
    wheelTimer_ = loop.addTimer(kWheelPinchEnd, [this] {
        // The timer has fired, so its id is dropped before anything could try to cancel it.
        wheelTimer_ = 0;
        endWheelPinch();
    });
}

void WindowFront::endWheelPinch() {
    // The pinch may already have been cancelled by a loss of focus; lifting its fingers again
    // would send an end without a touch.
    if (!wheelPinch_) return;
    wheelPinch_ = false;
    Point c = wheelCenter_;
    app_.window()->handleTouches({{kPinchA, TouchPhase::Ended, {c.x - wheelDistance_ / 2, c.y}},
                                  {kPinchB, TouchPhase::Ended, {c.x + wheelDistance_ / 2, c.y}}},
                                 RunLoop::main().now());
}

}  // namespace vl
