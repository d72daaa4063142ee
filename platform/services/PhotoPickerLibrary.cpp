/*
 * Lists the photos below the pictures folder by a recursive walk that checks each file's first
 * bytes. photos() resolves the root, walks it without the album, then walks the album as a second
 * start. Both passes append to one list and share one set of visited folders, so the order of the
 * two calls is the order of the result.
 */
#include "platform/services/PhotoPickerLibrary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/base/Paths.h"

namespace vl {

namespace fs = std::filesystem;

namespace {

// Walks the pictures folder; every place it lists is inside `root` and listed once.
class LibraryWalk {
public:
    LibraryWalk(fs::path root, fs::path album) : root_(std::move(root)), album_(std::move(album)) {}

    void addFolder(const fs::path& folder, int depth, bool withSubfolders) {
        std::error_code ec;
        fs::path real = fs::canonical(folder, ec);
        // Canonical paths let the visited set work across links: two names for one folder resolve
        // to the same path, so the second adds nothing, which also ends link cycles. A missing
        // folder fails to resolve and adds nothing either.
        if (ec || !inside(real) || !visited_.insert(real).second) return;
        std::vector<PhotoPickerEntry> photos;
        std::vector<fs::path> subfolders;
        for (const auto& item : fs::directory_iterator(real, ec)) {
            const std::string name = item.path().filename().string();
            if (name.empty() || name[0] == '.') continue;  // hidden files and half-written temporaries
            std::error_code typeError;
            if (item.is_directory(typeError)) {
                // A folder at depth 4 still lists its photos but collects no subfolders.
                if (withSubfolders && depth < PhotoPickerLibrary::kMaxDepth) subfolders.push_back(item.path());
            } else if (item.is_regular_file(typeError) && leadsInside(item) &&
                       PhotoPickerLibrary::looksLikePhoto(item.path().string())) {
                photos.push_back({item.path().string(), name});
            }
        }
        // directory_iterator promises no order, so the name order has to be made here, per folder.
        std::sort(photos.begin(), photos.end(),
                  [](const PhotoPickerEntry& a, const PhotoPickerEntry& b) { return a.name < b.name; });
        entries_.insert(entries_.end(), photos.begin(), photos.end());
        std::sort(subfolders.begin(), subfolders.end());
        for (const fs::path& sub : subfolders) {
            // The album comes last, after all the library's own photos.
            if (fs::equivalent(sub, album_, ec)) continue;
            addFolder(sub, depth + 1, true);
        }
    }

    std::vector<PhotoPickerEntry> take() { return std::move(entries_); }

private:
    bool inside(const fs::path& real) const {
        // The comparison is textual, so `real` must be canonical. With root /p, /p/a gives "a" and
        // /p itself gives ".", both inside; /q gives "../q", which is outside.
        const fs::path relative = real.lexically_relative(root_);
        return !relative.empty() && *relative.begin() != "..";
    }
    bool leadsInside(const fs::directory_entry& item) const {
        std::error_code ec;
        // A plain file lies in a folder addFolder() has already checked; only a link can point
        // elsewhere.
        if (!item.is_symlink(ec)) return true;
        const fs::path target = fs::canonical(item.path(), ec);
        return !ec && inside(target);
    }

    fs::path root_, album_;
    std::set<fs::path> visited_;
    std::vector<PhotoPickerEntry> entries_;
};

}  // namespace

bool PhotoPickerLibrary::looksLikePhoto(const std::string& path) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8] = {};
    std::ifstream in(path, std::ios::binary);
    // A short file fails the read, but gcount() still tells how much arrived: three bytes are
    // enough for the JPEG test, while PNG needs all eight.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) && in.gcount() < 3) return false;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return true;
    return in.gcount() == 8 && std::memcmp(head, png, 8) == 0;
}

std::vector<PhotoPickerEntry> PhotoPickerLibrary::photos() {
    std::error_code ec;
    const fs::path root = fs::canonical(paths::picturesDir(), ec);
    if (ec) return {};
    LibraryWalk walk(root, paths::albumDir());
    walk.addFolder(root, 0, true);
    walk.addFolder(paths::albumDir(), 1, false);
    return walk.take();
}

}  // namespace vl
