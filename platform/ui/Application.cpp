/*
 * Registers the object as the shared application on construction, then passes launch, URLs and the
 * end on to the delegate. launch() and terminate() each set a flag that stops repeats, and
 * destruction drains the main run loop while the window still exists.
 */
#include "platform/ui/Application.h"

#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"

namespace vl {

namespace {
Application*& current() {
    static Application* app = nullptr;
    return app;
}
}  // namespace

Application::Application(std::unique_ptr<ApplicationDelegate> delegate, double scale)
    : delegate_(std::move(delegate)), window_(std::make_shared<Window>(Window::kScreenSize, scale)) {
    current() = this;
}

Application::~Application() {
    // An Application made later may have taken the place; its registration must stay.
    if (current() == this) current() = nullptr;
    // Views and recognisers kept for the end of an event go before the window does.
    RunLoop::main().runPending();
}

Application* Application::shared() { return current(); }

RunLoop& Application::runLoop() const { return RunLoop::main(); }

bool Application::launch() {
    if (launched_) return true;
    if (!delegate_) {
        logLine("The application has no delegate");
        return false;
    }
    launched_ = delegate_->didFinishLaunching(*this);
    if (!launched_) logLine("The application did not finish launching");
    return launched_;
}

bool Application::openURL(const std::string& url) { return delegate_ && delegate_->openURL(*this, url); }

void Application::terminate() {
    if (terminating_) return;
    // Set before the call, so a terminate() from inside willTerminate returns at once.
    terminating_ = true;
    if (delegate_) delegate_->willTerminate(*this);
}

}  // namespace vl
