#pragma once

#include <string>
#include <vector>

namespace vl {

// One photo of the library: its file and the name the grid cell carries.
struct PhotoPickerEntry {
    std::string path;
    std::string name;  // the file name
};

// The photo library: the pictures folder and its subfolders, then the photo album folder inside it. Each
// folder's photos come in file-name order, then its subfolders in name order, down to kMaxDepth folders below
// the pictures folder; hidden files and folders are skipped, and a link is followed only where it leads to a
// place inside the pictures folder not listed already. Only files that begin like a JPEG or PNG are listed;
// whether they decode is found out later, per photo.
class PhotoPickerLibrary {
public:
    static constexpr int kMaxDepth = 4;

    static std::vector<PhotoPickerEntry> photos();
    // Whether the file starts with a JPEG or PNG signature (reads a few bytes only).
    static bool looksLikePhoto(const std::string& path);
};

}  // namespace vl
