#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace vl {

class ViewController;

// One finger's input from a front, in window points.
struct TouchInput {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Point location;
};

// The screen: the root of the view tree, the overlays above it (popovers, sheets, alerts), touch dispatch,
// and the composition of everything into one image at the screen's scale.
class Window : public View {
public:
    static constexpr double kTapInterval = 0.35;  // seconds between taps that count as one multi-tap
    static constexpr double kTapDistance = 40;    // points
    static constexpr Size kScreenSize{320, 480};  // points: the application's portrait screen

    explicit Window(Size sizeInPoints = kScreenSize, double scale = 2);
    ~Window() override;
    std::string className() const override { return "Window"; }

    double scale() const { return scale_; }
    void setScale(double scale);
    Size pixelSize() const;

    // The root controller's view fills the window, beneath modal views and overlays.
    void setRootViewController(std::shared_ptr<ViewController> controller);
    ViewController* rootViewController() const { return root_.get(); }
    void makeKeyAndVisible();

    // Views above the whole tree, in window points, later ones on top; hit first.
    void addOverlay(ViewPtr view);
    void removeOverlay(View* view);
    const std::vector<ViewPtr>& overlays() const { return overlays_; }

    // Input from a front: one event of one or more fingers (timestamp on the run loop's clock).
    void handleTouches(const std::vector<TouchInput>& inputs, double timestamp);
    // Ends every touch as cancelled (the window lost the pointer, or the front shuts down).
    void cancelAllTouches(double timestamp);
    bool hasActiveTouches() const { return !touches_.empty(); }

    // The frontmost visible interactive view at a window point: overlays first, then the tree.
    View* hitTestWindow(Point p);

    // Composition.
    bool needsCompose() const { return dirty_; }
    void setNeedsCompose() { dirty_ = true; }
    // Lays out, then draws everything into surface (ARGB32, the window's pixel size) and clears the flag.
    void composeInto(cairo_surface_t* surface);
    // The composed screen as an image (scale = the window's scale).
    ImagePtr snapshot();

private:
    friend class GestureRecognizer;
    friend class View;
    struct TouchRecord {
        std::unique_ptr<Touch> touch;
        ViewPtr viewHold;  // a view removed mid-touch still gets the rest of it
        std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
        Point downLocation;
    };

    void beginTouch(const TouchInput& in, double timestamp);
    void recognizerWillBegin(GestureRecognizer* recognizer);
    void cancelInViews(const std::set<Touch*>& touches, const Event& event);
    void detachOverlay(View* view);
    void resetFinishedRecognizers();

    double scale_;
    std::shared_ptr<ViewController> root_;
    std::vector<ViewPtr> overlays_;
    std::map<int, TouchRecord> touches_;
    const Event* currentEvent_ = nullptr;
    bool dirty_ = true;

    double lastTapTime_ = -1;
    Point lastTapPoint_;
    int lastTapCount_ = 0;
};

}  // namespace vl
