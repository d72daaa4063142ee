/*
 * Names the device model by looking the machine identifier up in a fixed table.
 */
#include "engine/CCDeviceHardware.h"

#include <utility>

#include "platform/base/Machine.h"

namespace vl {
namespace {
const std::pair<const char*, const char*> models[] = {
    {"iPhone1,1", "iPhone 1G"},     {"iPhone1,2", "iPhone 3G"},     {"iPhone2,1", "iPhone 3GS"},
    {"iPhone3,1", "iPhone 4"},      {"iPhone4,1", "iPhone 4S"},     {"iPad1,1", "iPad"},
    {"iPod1,1", "iPod Touch 1G"},   {"iPod2,1", "iPod Touch 2G"},   {"iPod3,1", "iPod Touch 3G"},
    {"i386", "Simulator"},
};
}  // namespace

std::string CCDeviceHardware::platform() const { return machineName(); }

std::string CCDeviceHardware::platformString() const { return modelName(platform()); }

std::string CCDeviceHardware::modelName(const std::string& identifier) {
    // The match is exact and the first row found wins: "iPhone4,1" gives "iPhone 4S", while
    // "iPhone5,1" has no row and comes back unchanged.
    for (const auto& [machine, name] : models)
        if (identifier == machine) return name;
    return identifier;
}

}  // namespace vl
