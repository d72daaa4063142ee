#pragma once

#include <memory>
#include <string>

#include "platform/ui/ApplicationDelegate.h"
#include "platform/ui/Window.h"

namespace vl {

class RunLoop;

// The application object: its delegate, the one window (320 x 480 points at the front's scale) and the
// main run loop. One exists at a time; shared() finds it.
class Application {
public:
    Application(std::unique_ptr<ApplicationDelegate> delegate, double scale = 2);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* shared();

    ApplicationDelegate* delegate() const { return delegate_.get(); }
    Window* window() const { return window_.get(); }
    std::shared_ptr<Window> windowPtr() const { return window_; }
    RunLoop& runLoop() const;

    // Calls the delegate's didFinishLaunching once; false when it refused (or there is no delegate).
    bool launch();
    bool isLaunched() const { return launched_; }
    bool openURL(const std::string& url);
    // Tells the delegate, once; the front stops after the current event.
    void terminate();
    bool isTerminating() const { return terminating_; }

private:
    std::unique_ptr<ApplicationDelegate> delegate_;
    std::shared_ptr<Window> window_;
    bool launched_ = false;
    bool terminating_ = false;
};

}  // namespace vl
