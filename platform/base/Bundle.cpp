#include "platform/base/Bundle.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vl {
namespace {
std::mutex bundleMutex;
std::string& overridden() {
    static std::string dir;
    return dir;
}

std::string executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string defaultDirectory() {
    if (const char* env = std::getenv("VISTELUNE_BUNDLE"); env && *env) return env;
    std::error_code ec;
    std::string besideBinary = executableDir() + "/resources";
    // A binary in the build tree's root sits beside CMake's own resources/ folder, which is no bundle.
    if (fs::is_regular_file(besideBinary + "/settings.json", ec)) return besideBinary;
    return VISTELUNE_BUILD_BUNDLE_DIR;
}
}  // namespace

const std::string& Bundle::directory() {
    std::lock_guard lock(bundleMutex);
    static std::string defaultDir = defaultDirectory();
    return overridden().empty() ? defaultDir : overridden();
}

void Bundle::overrideDirectory(const std::string& dir) {
    std::lock_guard lock(bundleMutex);
    overridden() = dir;
}

std::string Bundle::pathForResource(const std::string& name, const std::string& type) {
    // Names stay inside the bundle: no parent steps, no absolute paths.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return {};
    const std::string file = type.empty() ? name : name + "." + type;
    const fs::path root = directory();
    std::error_code ec;
    if (fs::is_regular_file(root / file, ec)) return (root / file).string();
    // The bundle is flat to its callers; resources may sit one folder down (shaders/, images/, ...).
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        if (entry.is_directory(ec) && fs::is_regular_file(entry.path() / file, ec)) return (entry.path() / file).string();
    }
    return {};
}

}  // namespace vl
