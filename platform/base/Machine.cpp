/*
 * Picks the device model name: a non-empty string setting wins, then uname, whose failure gives
 * "".
 */
#include "platform/base/Machine.h"

#include <sys/utsname.h>

#include "platform/base/Settings.h"

namespace vl {

std::string machineName() {
    std::string configured = Settings::string("machine");
    if (!configured.empty()) return configured;
    struct utsname host {};
    if (uname(&host) != 0) return {};
    return host.machine;
}

}  // namespace vl
