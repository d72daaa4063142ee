/*
 * Reads and writes one flag whose stored sense is the reverse of the question asked: stored true
 * means help stays hidden.
 */
#include "shell/Preferences.h"

#include "platform/base/Log.h"

namespace vl {

bool Preferences::shouldShowHelp(const UserDefaults& defaults) { return !defaults.boolForKey(kShowHelpKey, false); }

bool Preferences::setPreferences(bool value, UserDefaults& defaults) {
    defaults.setBool(kShowHelpKey, value);
    if (defaults.synchronize()) return true;
    logLine("The help preference could not be written to " + defaults.path());
    return false;
}

}  // namespace vl
