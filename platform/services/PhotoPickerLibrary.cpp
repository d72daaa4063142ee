#include "platform/services/PhotoPickerLibrary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/Paths.h"

namespace vl {

namespace fs = std::filesystem;

std::vector<std::string> PhotoPickerLibrary::folders() { return {paths::picturesDir(), paths::albumDir()}; }

bool PhotoPickerLibrary::looksLikePhoto(const std::string& path) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) && in.gcount() < 3) return false;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return true;
    return in.gcount() == 8 && std::memcmp(head, png, 8) == 0;
}

std::vector<PhotoPickerEntry> PhotoPickerLibrary::photosInFolder(const std::string& folder) {
    std::vector<PhotoPickerEntry> entries;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        std::string name = item.path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // hidden files and half-written temporaries
        std::error_code typeError;
        if (!item.is_regular_file(typeError)) continue;
        if (looksLikePhoto(item.path().string())) entries.push_back({item.path().string(), name});
    }
    std::sort(entries.begin(), entries.end(),
              [](const PhotoPickerEntry& a, const PhotoPickerEntry& b) { return a.name < b.name; });
    return entries;
}

std::vector<PhotoPickerEntry> PhotoPickerLibrary::photos() {
    std::vector<PhotoPickerEntry> all;
    for (const auto& folder : folders()) {
        auto some = photosInFolder(folder);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace vl
