#pragma once

#include <string>

namespace vl::paths {

// XDG locations; each call reads the environment anew so a test can point HOME elsewhere.
std::string home();
std::string dataHome();        // $XDG_DATA_HOME or ~/.local/share
std::string configHome();      // $XDG_CONFIG_HOME or ~/.config
std::string configDir();       // configHome()/vistelune
std::string documentsDir();    // dataHome()/vistelune/Documents
std::string picturesDir();     // XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures
std::string albumDir();        // picturesDir()/Vistelune

// Creates the folder and its parents; true when it exists afterwards.
bool ensureDirectory(const std::string& path);

// Writes the bytes beside the target, flushes them to disk and renames them into place, so a reader (or a power
// cut) sees the old or the new file whole. A symbolic link is followed and stays; the new file keeps the old one's
// permissions. A target that is not a regular file is refused. False, with the reason in `error`, on failure.
bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error = nullptr);

// Reads a whole file; false when it cannot be read.
bool readFile(const std::string& path, std::string& contents);

}  // namespace vl::paths
