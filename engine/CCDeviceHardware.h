#pragma once

#include <string>

namespace vl {

// The device model: the machine identifier and its readable model name. Callers compare the name with "iPhone 4S".
class CCDeviceHardware {
public:
    // The machine identifier (the "machine" setting, else the host's machine name).
    std::string platform() const;
    // The model name for platform().
    std::string platformString() const;
    // The model name for an identifier: the table's, or the identifier itself when the table has no row for it.
    static std::string modelName(const std::string& identifier);
};

}  // namespace vl
