#pragma once

#include <string>

namespace vl {

class Application;

// What the application's own code answers to: launch, URLs handed to it, and the end.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // Builds the screen into app.window(); false stops the launch.
    virtual bool didFinishLaunching(Application& app) = 0;
    // A URL opened with this application; true when it was handled.
    virtual bool openURL(Application&, const std::string&) { return false; }
    virtual void willTerminate(Application&) {}
};

}  // namespace vl
