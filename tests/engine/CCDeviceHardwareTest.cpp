/*
 * Checks how a machine identifier becomes a model name, first through the static table lookup and
 * then through a device object that reads the identifier from the settings. The second test
 * redirects the config folder by an environment variable, so it has to reload the settings after
 * each change and put the variable back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/CCDeviceHardware.h"
#include "platform/base/Settings.h"

namespace vl {
namespace {

TEST(CCDeviceHardwareTest, ModelTable) {
    const std::pair<std::string, std::string> rows[] = {
        {"iPhone1,1", "iPhone 1G"},   {"iPhone1,2", "iPhone 3G"},   {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},    {"iPhone4,1", "iPhone 4S"},   {"iPad1,1", "iPad"},
        {"iPod1,1", "iPod Touch 1G"}, {"iPod2,1", "iPod Touch 2G"}, {"iPod3,1", "iPod Touch 3G"},
        {"i386", "Simulator"},
        // Unknown identifiers, near misses and other simulators come back unchanged.
        {"iPhone5,1", "iPhone5,1"},   {"iPhone4,1 ", "iPhone4,1 "}, {"x86_64", "x86_64"}, {"", ""},
    };
    for (const auto& [machine, model] : rows) EXPECT_EQ(CCDeviceHardware::modelName(machine), model) << machine;
}

// The machine identifier comes from the "machine" setting, which a settings file in the config folder overrides.
TEST(CCDeviceHardwareTest, MachineSettingChoosesTheModel) {
    const std::string config = testing::TempDir() + "vl_device_config";
    std::filesystem::create_directories(config + "/vistelune");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reload reads it.
    std::ofstream(config + "/vistelune/settings.json") << R"({"machine": "iPhone4,1"})";
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer serves
    // only as a was-it-set flag.
    const std::string saved = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    Settings::reload();

    CCDeviceHardware device;
    EXPECT_EQ(device.platform(), "iPhone4,1");
    EXPECT_EQ(device.platformString(), "iPhone 4S");

    std::ofstream(config + "/vistelune/settings.json") << R"({"machine": ""})";
    Settings::reload();
    // The same device object answers differently after the reload, so it must not keep the
    // identifier it first read.
    EXPECT_FALSE(device.platform().empty());  // the host's machine
    EXPECT_NE(device.platformString(), "iPhone 4S");

    if (previous) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
    Settings::reload();
    std::filesystem::remove_all(config);
}

}  // namespace
}  // namespace vl
