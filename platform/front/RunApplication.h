#pragma once

#include <functional>
#include <memory>

#include "platform/ui/ApplicationDelegate.h"

namespace vl {

// The program's entry: `--headless SCRIPT` runs the script on a virtual clock without a window (exit 0
// when every step passed); otherwise the window front. `--scale 1` (or the setting "windowScale") shows
// the 320 x 480 window instead of 640 x 960.
int runApplication(int argc, char** argv, std::function<std::unique_ptr<ApplicationDelegate>()> makeDelegate);

}  // namespace vl
