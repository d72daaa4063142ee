// The editor's entry: the front runs the application built from the main interface file. A URL given on the
// command line (as the desktop hands over a registered scheme) reaches the delegate's open-URL entry once the
// application has launched.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/RunLoop.h"
#include "platform/front/RunApplication.h"
#include "platform/front/ScriptHooks.h"
#include "platform/ui/Application.h"
#include "shell/DetailViewController.h"
#include "shell/QuenbarAppDelegate.h"
#include "shell/SlidesBar.h"

namespace {

// A plain argument with a scheme ("fb123://authorize"); options and their values are the front's.
bool isURL(const std::string& arg) {
    const size_t colon = arg.find(':');
    return !arg.empty() && arg[0] != '-' && colon != std::string::npos && colon > 0;
}

// Scripts choose an effect by name as the main screen's detail item, with its controls in the shown slides
// bar, as after a menu choice.
void installEffectChooser(std::weak_ptr<vl::DetailViewController> weak) {
    vl::installEffectChooser([weak](const std::string& name) {
        auto screen = weak.lock();
        if (!screen) return false;
        screen->setDetailItem(name);
        if (vl::SlidesBar* bar = screen->slidesBar(); bar && !bar->isVisible()) bar->show();
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::vector<std::string> urls;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        const bool optionValue = i > 1 && (std::string(argv[i - 1]) == "--headless" || std::string(argv[i - 1]) == "--scale");
        if (i > 0 && !optionValue && isURL(a)) urls.push_back(a);
        else args.push_back(argv[i]);
    }
    args.push_back(nullptr);
    return vl::runApplication(static_cast<int>(args.size()) - 1, args.data(), [urls]() -> std::unique_ptr<vl::ApplicationDelegate> {
        auto delegate = vl::QuenbarAppDelegate::fromMainInterface();
        if (delegate) installEffectChooser(delegate->detailViewControllerPtr());
        // Runs right after the launch, before the first event.
        for (const std::string& url : urls)
            vl::RunLoop::main().post([url] {
                if (auto* app = vl::Application::shared()) app->openURL(url);
            });
        return delegate;
    });
}
