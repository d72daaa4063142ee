/*
 * Brings the application up in two stages and then routes the URLs it is opened with. The first
 * stage builds the delegate and its main screen from the interface file; the second, at launch,
 * puts that screen in the window and sets up sharing. The launch stage fails unless the first has
 * supplied a controller. The set-up flag and the sign-in handler belong to the process, not to one
 * delegate.
 */
#include "shell/QuenbarAppDelegate.h"

#include <cctype>

#include "effects/EffectCatalogue.h"
#include "engine/EAGLView.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/SharingService.h"
#include "platform/ui/Application.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Window.h"
#include "shell/DetailViewController.h"
#include "shell/ShareConfigurator.h"

namespace vl {

namespace {

// A static inside a function is made on first use, so it doesn't depend on the order in which
// other globals are initialised. The reference lets initialize set it.
bool& initialized() {
    static bool done = false;
    return done;
}

// Empty until setFacebookHandOpenURL fills it; handleOpenURL tests for that before calling.
QuenbarAppDelegate::URLHandler& facebookHandOpenURL() {
    static QuenbarAppDelegate::URLHandler handler;
    return handler;
}

// The scheme of a URL: the letters, digits, '+', '-' and '.' before the first ':', starting with a letter.
std::string schemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    // The cast matters: the character tests are undefined for negative char values, which bytes
    // above 127 can be.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return url.substr(0, colon);
}

}  // namespace

void QuenbarAppDelegate::initialize() {
    if (initialized()) return;
    initialized() = true;
    RatingPrompt& prompt = RatingPrompt::shared();
    prompt.setAppStoreID(Settings::string("storeIdentifier"));
    prompt.setDebug(false);
    prompt.setDaysUntilPrompt(1.0);
    prompt.setUsesUntilPrompt(1);
}

bool QuenbarAppDelegate::isInitialized() { return initialized(); }

std::unique_ptr<QuenbarAppDelegate> QuenbarAppDelegate::fromMainInterface() {
    return fromInterface(Settings::string("mainInterfaceFile", kMainInterfaceFile));
}

std::unique_ptr<QuenbarAppDelegate> QuenbarAppDelegate::fromInterface(const std::string& name) {
    // The view class is registered before the load below, which may need it by name, and only once
    // however often an interface is loaded.
    if (!InterfaceLoader::isViewClassRegistered("EAGLView"))
        InterfaceLoader::registerViewClass("EAGLView", [](const Rect& frame) -> ViewPtr { return EAGLView::create(frame); });
    initialize();
    installEffectDispatch();  // before the GL view makes the renderer and its first effect
    auto delegate = std::make_unique<QuenbarAppDelegate>();
    auto controller = std::make_shared<DetailViewController>();
    // A load that yields objects is not enough: the GL view and the toolbar must both be connected
    // to the controller.
    if (InterfaceLoader::load(name, controller.get()).empty() || !controller->eaglView() || !controller->toolbar()) {
        logLine("The main screen could not be built from " + name);
        return nullptr;
    }
    delegate->setDetailViewController(controller);
    return delegate;
}

QuenbarAppDelegate::QuenbarAppDelegate() = default;

QuenbarAppDelegate::~QuenbarAppDelegate() { window_ = nullptr; }

void QuenbarAppDelegate::setDetailViewController(std::shared_ptr<DetailViewController> controller) {
    detailViewController_ = std::move(controller);
}

bool QuenbarAppDelegate::applicationDidFinishLaunchingWithOptions(Application& app) {
    window_ = app.window();
    if (!window_ || !detailViewController_) {
        logLine("The application has no main screen");
        return false;
    }
    window_->setRootViewController(detailViewController_);
    window_->makeKeyAndVisible();
    // One configuration for the whole process: a second one would be an error of the sharing service.
    static bool configured = false;
    if (!configured) {
        configured = true;
        SharingService::shared().setConfiguration(std::make_shared<ShareConfigurator>());
    }
    return true;
}

bool QuenbarAppDelegate::applicationOpenURLSourceApplicationAnnotation(const std::string& url, const std::string&,
                                                                       const std::string&) {
    return handleOpenURL(url);
}

bool QuenbarAppDelegate::applicationHandleOpenURL(const std::string& url) { return handleOpenURL(url); }

bool QuenbarAppDelegate::handleOpenURL(const std::string& url) {
    const std::string scheme = schemeOf(url);
    std::string identifier;
    // A missing value or one that is not a string leaves the identifier empty.
    if (auto v = SharingService::shared().valueForKey("facebookAppId"); v && std::holds_alternative<std::string>(*v))
        identifier = std::get<std::string>(*v);
    // Without an identifier there is no hand-back to recognise.
    const std::string prefix = "fb" + identifier;
    // With identifier "123", the schemes "fb123" and "fb123abc" go on to the handler, while
    // "FB123" does not, as case counts. A URL that is not a hand-back is answered with true and
    // otherwise ignored.
    if (identifier.empty() || !scheme.starts_with(prefix)) return true;
    if (!facebookHandOpenURL()) {
        // The URL may carry a sign-in token: it is not logged.
        logLine("Facebook sign-in cannot finish on this machine");
        return false;
    }
    return facebookHandOpenURL()(url);
}

// Replaces the handler for the whole process; an empty one brings back the declining answer.
void QuenbarAppDelegate::setFacebookHandOpenURL(URLHandler handler) { facebookHandOpenURL() = std::move(handler); }

}  // namespace vl
