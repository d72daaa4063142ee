#pragma once

#include <string>

namespace vl {

// The device model name: the "machine" setting when it is set, else the host's uname machine (e.g. "x86_64").
std::string machineName();

}  // namespace vl
