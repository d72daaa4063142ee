#include "platform/base/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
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

namespace {
std::string lastError() { return std::strerror(errno); }

// The file a path names once symbolic links are followed; a dangling link names the file it would make.
bool followLinks(const std::string& path, std::string& target, std::string& error) {
    constexpr int kMostLinks = 40;  // as the kernel allows, so a loop ends
    fs::path p(path);
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 && errno != ENOENT) {
            error = lastError();
            return false;
        }
        if (!S_ISLNK(st.st_mode)) break;  // a file, something else, or nothing yet
        std::error_code ec;
        fs::path next = fs::read_symlink(p, ec);
        if (ec || links == kMostLinks) {
            error = ec ? ec.message() : std::strerror(ELOOP);
            return false;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    target = p.string();
    return true;
}

bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes a folder's entries, so a rename in it survives a power cut. Some file systems cannot, which is no
// reason to call the write failed: the file itself is flushed already.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* error) {
    std::string reason, targetPath;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // A link stays a link: the file it names is replaced, beside itself, so the rename never crosses file systems.
    if (!followLinks(path, targetPath, reason)) return fail(reason);
    struct stat old {};
    const bool exists = ::stat(targetPath.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return fail("it is not a regular file");
    const fs::path target(targetPath);
    if (target.has_parent_path() && !ensureDirectory(target.parent_path().string()))
        return fail("its folder cannot be made");

    // Unique per process and per call, so two writers of one file never share a temporary.
    static std::atomic<unsigned> counter{0};
    const std::string temp = targetPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail(lastError());
    // The new file keeps the permissions of the one it replaces.
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) &&
              writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;  // a file system may report a failed write only now
    ok = ok && ::rename(temp.c_str(), targetPath.c_str()) == 0;
    if (!ok) {
        reason = lastError();
        ::unlink(temp.c_str());
        return fail(reason);
    }
    syncFolder(target.parent_path());
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    return writeFileAtomically(path, contents.data(), contents.size(), error);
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
