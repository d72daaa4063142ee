#pragma once

#include <functional>
#include <memory>

#include "platform/ui/ApplicationDelegate.h"

namespace vl {

// The program's entry: `--headless SCRIPT` runs the script on a virtual clock without a window (exit 0
// when every step passed); otherwise the window front, or at once exit 1 with a message when there is no
// display. The window's scale is the one that fits the display (2: 640 x 960, else 1: 320 x 480) unless
// `--scale 1|2` (or the setting "windowScale") says otherwise.
int runApplication(int argc, char** argv, std::function<std::unique_ptr<ApplicationDelegate>()> makeDelegate);

}  // namespace vl
