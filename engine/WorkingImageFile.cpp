#include "engine/WorkingImageFile.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/JPEGEncoder.h"

namespace vl {

WorkingImageFile WorkingImageFile::inDocuments() { return WorkingImageFile(paths::documentsDir()); }

bool WorkingImageFile::write(const ImagePtr& image) const {
    if (!image) {
        logLine("Working-image file not written: no image");
        return false;
    }
    if (!paths::ensureDirectory(folder_)) {
        logLine("Working-image file not written: no folder " + folder_);
        return false;
    }
    const std::vector<uint8_t> jpeg = JPEGEncoder::encode(*image, 1.0);
    std::string error = "the picture could not be encoded";
    if (jpeg.empty() || !paths::writeFileAtomically(path(), jpeg.data(), jpeg.size(), &error)) {
        logLine("Working-image file not written: " + path() + ": " + error);
        return false;
    }
    return true;
}

ImagePtr WorkingImageFile::read() const { return ImageDecoder::decodeFile(path()); }

}  // namespace vl
