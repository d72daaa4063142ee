#pragma once

#include <string>
#include <vector>

namespace vl {

// One photo of the library: its file and the name the grid cell carries.
struct PhotoPickerEntry {
    std::string path;
    std::string name;  // the file name
};

// The photo library: the pictures folder, then the photo album folder inside it, each in file-name order.
// Only files that begin like a JPEG or PNG are listed; whether they decode is found out later, per photo.
class PhotoPickerLibrary {
public:
    static std::vector<std::string> folders();
    static std::vector<PhotoPickerEntry> photos();
    static std::vector<PhotoPickerEntry> photosInFolder(const std::string& folder);
    // Whether the file starts with a JPEG or PNG signature (reads a few bytes only).
    static bool looksLikePhoto(const std::string& path);
};

}  // namespace vl
