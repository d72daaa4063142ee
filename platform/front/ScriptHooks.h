#pragma once

#include <functional>
#include <string>

namespace vl {

// What a script reaches that no view offers. The application installs these at start-up; the headless front
// calls them. Empty until installed.

// Makes the effect of that mode name current with its controls, as the application's own choice would;
// false when it cannot (no screen to choose on).
using EffectChooser = std::function<bool(const std::string& modeName)>;
void installEffectChooser(EffectChooser chooser);
const EffectChooser& installedEffectChooser();

}  // namespace vl
