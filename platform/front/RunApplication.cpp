/*
 * Reads the options, settles the scale, builds the application and hands control to either the
 * headless or the window front. The clock is chosen before the delegate is made, so construction
 * and launch already run on it. The exit status is 2 for bad arguments and 1 when start-up fails.
 */
#include "platform/front/RunApplication.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/RunLoop.h"
#include "platform/base/Settings.h"
#include "platform/front/HeadlessFront.h"
#include "platform/front/WindowFront.h"
#include "platform/ui/Application.h"

namespace vl {

int runApplication(int argc, char** argv, std::function<std::unique_ptr<ApplicationDelegate>()> makeDelegate) {
    std::string script;
    bool headless = false;
    std::optional<double> scale;
    if (auto setting = Settings::value("windowScale"); setting && setting->is_number()) scale = setting->get<double>();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option without its value fails this test and falls through to the usage message.
        if (a == "--headless" && i + 1 < argc) {
            headless = true;
            script = argv[++i];
        } else if (a == "--scale" && i + 1 < argc) {
            scale = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--headless SCRIPT] [--scale 1|2]\n", argc > 0 ? argv[0] : "vistelune");
            return 2;
        }
    }
    // atof gives 0 for text that is no number, so `--scale big` becomes 2, as does `--scale 3`.
    if (scale && *scale != 1 && *scale != 2) scale = 2;
    if (headless) {
        scale = 2;  // screenshots are always of the 640 x 960 screen
    } else {
        // Before anything is built: without a display there is nothing to show it on.
        WindowFront::Display display = WindowFront::probeDisplay(Window::kScreenSize);
        if (!display.usable) {
            std::fprintf(stderr, "vistelune: %s\n", display.problem.c_str());
            return 1;
        }
        if (!scale) scale = display.fittingScale;
    }

    RunLoop::main().useVirtualClock(headless);
    // The scale is set by now on both paths, so it can be read without a check.
    Application app(makeDelegate ? makeDelegate() : nullptr, *scale);
    if (!app.launch()) return 1;
    RunLoop::main().runPending();
    if (headless) {
        HeadlessFront front(app);
        int status = front.runScriptFile(script);
        app.terminate();
        // Runs what terminate() posted before the application is destroyed.
        RunLoop::main().runPending();
        return status;
    }
    WindowFront front(app);
    return front.run();
}

}  // namespace vl
