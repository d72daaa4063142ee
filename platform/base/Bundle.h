#pragma once

#include <string>

namespace vl {

// The application bundle: resources looked up by name and type.
// Folder: $VISTELUNE_BUNDLE, else resources/ next to the binary, else the build tree's bundle folder.
class Bundle {
public:
    static const std::string& directory();
    // Full path of name.type (type may be empty, or given inside name), or "" when there is no such file.
    static std::string pathForResource(const std::string& name, const std::string& type);
    // Tests point the bundle elsewhere; "" restores the default lookup.
    static void overrideDirectory(const std::string& dir);
};

}  // namespace vl
