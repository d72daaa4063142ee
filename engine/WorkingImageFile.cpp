/*
 * Saves the working image as a JPEG and reads it back, both through path(). Everything that can
 * fail before the file is touched is checked first, and the old picture is replaced only in the
 * last step.
 */
#include "engine/WorkingImageFile.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/JPEGEncoder.h"

namespace vl {

WorkingImageFile WorkingImageFile::inDocuments() { return WorkingImageFile(paths::documentsDir()); }

bool WorkingImageFile::write(const ImagePtr& image, std::string* error) const {
    // Logs the reason, hands it over if the caller gave a string, and returns false so each check
    // can return it directly.
    auto fail = [&](const std::string& why) {
        logLine("Working-image file not written: " + path() + ": " + why);
        if (error) *error = why;
        return false;
    };
    if (!image) return fail("no image");
    if (!paths::ensureDirectory(folder_)) return fail("its folder cannot be made");
    const std::vector<uint8_t> jpeg = JPEGEncoder::encode(*image, 1.0);
    if (jpeg.empty()) return fail("the picture could not be encoded");
    std::string reason;
    if (!paths::writeFileAtomically(path(), jpeg.data(), jpeg.size(), &reason)) return fail(reason);
    return true;
}

ImagePtr WorkingImageFile::read() const { return ImageDecoder::decodeFile(path()); }

}  // namespace vl
