#pragma once

#include <string>

namespace vl::resgen {

// Every image of the bundle folder (and its subfolders) on one PNG page, each with its name, in name order.
bool writeContactSheet(const std::string& bundleDir, const std::string& pagePath);

}  // namespace vl::resgen
