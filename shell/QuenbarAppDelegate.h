#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ApplicationDelegate.h"

namespace vl {

class DetailViewController;
class RootViewController;
class Window;

// The application's delegate: at launch it shows the main screen in the window and installs the sharing
// configuration; before that, its class set-up gives the rating prompt its settings. It routes opened URLs:
// only the Facebook sign-in's hand-back ("fb" followed by the configured application identifier) uses them.
class QuenbarAppDelegate : public ApplicationDelegate {
public:
    using URLHandler = std::function<bool(const std::string& url)>;

    // The name of the main interface file in the bundle (the "mainInterfaceFile" setting, else this).
    static constexpr const char* kMainInterfaceFile = "MainWindow";

    // Class set-up: the rating prompt's settings (store identifier, debug off, 1 day, 1 use). Runs once.
    static void initialize();
    static bool isInitialized();

    // What the main interface file makes: the delegate (after the class set-up) and the main screen with its
    // view, toolbar and GL view. Null, with a log line, when the file or the GL view cannot be made.
    static std::unique_ptr<QuenbarAppDelegate> fromMainInterface();
    static std::unique_ptr<QuenbarAppDelegate> fromInterface(const std::string& name);

    QuenbarAppDelegate();
    ~QuenbarAppDelegate() override;

    bool didFinishLaunching(Application& app) override { return applicationDidFinishLaunchingWithOptions(app); }
    bool applicationDidFinishLaunchingWithOptions(Application& app);

    // The platform's two open-URL entries; both answer handleOpenURL.
    bool openURL(Application&, const std::string& url) override {
        return applicationOpenURLSourceApplicationAnnotation(url, {}, {});
    }
    bool applicationOpenURLSourceApplicationAnnotation(const std::string& url, const std::string& sourceApplication,
                                                       const std::string& annotation);
    bool applicationHandleOpenURL(const std::string& url);
    bool handleOpenURL(const std::string& url);

    // The Facebook sign-in's hand-back; its answer is handleOpenURL's. The default declines: sign-in
    // cannot finish on this machine.
    static void setFacebookHandOpenURL(URLHandler handler);

    Window* window() const { return window_; }
    void setWindow(Window* window) { window_ = window; }
    RootViewController* rootViewController() const { return rootViewController_; }
    void setRootViewController(RootViewController* controller) { rootViewController_ = controller; }
    DetailViewController* detailViewController() const { return detailViewController_.get(); }
    std::shared_ptr<DetailViewController> detailViewControllerPtr() const { return detailViewController_; }
    void setDetailViewController(std::shared_ptr<DetailViewController> controller);

private:
    Window* window_ = nullptr;  // the application owns it
    RootViewController* rootViewController_ = nullptr;  // nothing sets or reads it
    std::shared_ptr<DetailViewController> detailViewController_;
};

}  // namespace vl
