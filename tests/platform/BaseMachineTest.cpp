/*
 * Checks that machineName() answers uname's machine field until settings.json holds a "machine"
 * entry, with the config folder moved to a temporary one for the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/base/Machine.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"

namespace fs = std::filesystem;
using namespace vl;

namespace {
// Points XDG_CONFIG_HOME at a fresh folder for the test's life.
struct ConfigHome {
    fs::path dir = fs::temp_directory_path() / ("vl-machine-" + std::to_string(::getpid()));
    std::optional<std::string> previous;
    ConfigHome() {
        // An unset variable leaves previous without a value, which the destructor needs to tell it
        // from one set to an empty string.
        if (const char* p = std::getenv("XDG_CONFIG_HOME")) previous = p;
        fs::remove_all(dir);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        Settings::reload();
    }
    ~ConfigHome() {
        if (previous) setenv("XDG_CONFIG_HOME", previous->c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
        // Runs after the variable is restored, so that settings read from the temporary folder do
        // not carry over into later tests.
        Settings::reload();
        fs::remove_all(dir);
    }
};
}  // namespace

TEST(BaseMachine, AnswersTheMachineSettingElseTheHostsUnameMachine) {
    ConfigHome home;
    struct utsname host {};
    ASSERT_EQ(uname(&host), 0);
    EXPECT_EQ(machineName(), host.machine);

    ASSERT_TRUE(paths::writeFileAtomically(paths::configDir() + "/settings.json", std::string(R"({"machine": "iPhone4,1"})")));
    Settings::reload();
    EXPECT_EQ(machineName(), "iPhone4,1");
}
