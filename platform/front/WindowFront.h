#pragma once

#include <atomic>
#include <map>
#include <string>

#include "platform/base/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
typedef struct _cairo_surface cairo_surface_t;

namespace vl {

class Application;

// Shows the application in an SDL2 window, at first of the screen's pixel size (640 x 960 at scale 2). The
// window can be resized: the screen is scaled to fit it, letterboxed. Input becomes touches: the left mouse
// button is one finger, real touch events are fingers, the mouse wheel (and a trackpad pinch, which arrives
// as the wheel) is a two-finger pinch around the pointer. Closing the window ends the application.
class WindowFront {
public:
    static constexpr double kWheelStep = 1.1;        // pinch scale per wheel notch
    static constexpr double kWheelPinchEnd = 0.25;   // seconds without wheel that end the pinch
    static constexpr double kWheelPinchSpan = 100;   // finger distance at the pinch's start, points
    static constexpr int kTitleBarAllowance = 40;    // pixels a window manager's title bar may take

    // Whether a window can be shown, asked before the application is made. SDL's windowless drivers
    // (offscreen, dummy) count only when SDL_VIDEODRIVER asks for them.
    struct Display {
        bool usable = false;
        std::string problem;     // why not, for the person who started the editor
        double fittingScale = 1; // 2 where the screen at 2 pixels a point and a title bar fit the usable area
    };
    static Display probeDisplay(Size screenPoints);

    explicit WindowFront(Application& app);
    ~WindowFront();
    WindowFront(const WindowFront&) = delete;
    WindowFront& operator=(const WindowFront&) = delete;

    // Opens the window and runs until it is closed or the application terminates; the exit status.
    int run();
    // From any thread: ends run() soon.
    void requestQuit();

    // For tests: whether the window is up and how many frames reached it.
    bool isRunning() const { return running_; }
    int presentedFrames() const { return frames_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    bool open();
    void close();
    void handle(const SDL_Event& e);
    void present();
    void fitToWindow();
    // A position in the window (pixels) as screen points, through the letterbox.
    Point toPoints(double x, double y) const;
    void wheel(double notches, Point at);
    void endWheelPinch();

    Application& app_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;  // the screen's pixels
    double scale_ = 2;
    Size windowPixels_;
    Rect shown_;                  // where the screen stands in the window, in window pixels
    std::atomic<bool> running_{false};
    std::atomic<bool> quit_{false};
    std::atomic<int> frames_{0};
    bool mouseDown_ = false;
    std::map<long long, int> fingers_;  // SDL finger id -> our finger id
    int nextFinger_ = 1000;
    bool wheelPinch_ = false;
    Point wheelCenter_;
    double wheelDistance_ = 0;
    unsigned long long wheelTimer_ = 0;
    unsigned wakeEvent_ = 0;
};

}  // namespace vl
