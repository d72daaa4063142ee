#pragma once

#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// The working image as a file: the JPEG "Vistelune" at the highest quality in a folder (the documents folder
// for the editor). It is replaced whole (written beside, then renamed), so a reader on another thread gets the
// old picture or the new one. A value: copies name the same file, and any thread may read it.
class WorkingImageFile {
public:
    static constexpr const char* kName = "Vistelune";

    explicit WorkingImageFile(std::string folder) : folder_(std::move(folder)) {}
    // The file in the documents folder, as it is now.
    static WorkingImageFile inDocuments();

    const std::string& folder() const { return folder_; }
    std::string path() const { return folder_ + "/" + kName; }

    // Creates the folder when needed; false, a log line and the reason in error when the file cannot be written
    // (the file there before then stays as it was).
    bool write(const ImagePtr& image, std::string* error = nullptr) const;
    // Null when there is no file or it cannot be read.
    ImagePtr read() const;

private:
    std::string folder_;
};

}  // namespace vl
