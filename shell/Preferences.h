#pragma once

#include "platform/base/UserDefaults.h"

namespace vl {

// The help flag kept in the user defaults under "showHelp": help shows until it has been set.
class Preferences {
public:
    static constexpr const char* kShowHelpKey = "showHelp";

    // True when "showHelp" is false or absent.
    static bool shouldShowHelp(const UserDefaults& defaults = UserDefaults::standard());
    // Stores the flag and writes the defaults out at once; false (and a log line) when the write failed.
    static bool setPreferences(bool value, UserDefaults& defaults = UserDefaults::standard());
};

}  // namespace vl
