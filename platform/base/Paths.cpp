#include "platform/base/Paths.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vl::paths {
namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

// user-dirs.dirs lines look like XDG_PICTURES_DIR="$HOME/Pictures".
std::string picturesFromUserDirs() {
    std::ifstream in(configHome() + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home() + value.substr(5);
        return value;
    }
    return {};
}
}  // namespace

std::string home() {
    std::string h = env("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

std::string dataHome() {
    std::string d = env("XDG_DATA_HOME");
    return d.empty() ? home() + "/.local/share" : d;
}

std::string configHome() {
    std::string d = env("XDG_CONFIG_HOME");
    return d.empty() ? home() + "/.config" : d;
}

std::string configDir() { return configHome() + "/vistelune"; }
std::string documentsDir() { return dataHome() + "/vistelune/Documents"; }

std::string picturesDir() {
    std::string p = env("XDG_PICTURES_DIR");
    if (p.empty()) p = picturesFromUserDirs();
    std::error_code ec;
    if (p.empty() || fs::weakly_canonical(p, ec) == fs::weakly_canonical(home(), ec)) return home() + "/Pictures";
    return p;
}

std::string albumDir() { return picturesDir() + "/Vistelune"; }

bool ensureDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    fs::path target(path);
    if (target.has_parent_path() && !ensureDirectory(target.parent_path().string())) return false;
    // Unique per process and per call, so two writers of one file never share a temporary.
    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& contents) {
    return writeFileAtomically(path, contents.data(), contents.size());
}

bool readFile(const std::string& path, std::string& contents) {
    // A folder or a pipe opens as a stream too, and would read as empty or block.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    contents = ss.str();
    return true;
}

}  // namespace vl::paths
