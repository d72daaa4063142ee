#include "engine/WorkingImageFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/JPEGEncoder.h"

namespace vl {

WorkingImageFile WorkingImageFile::inDocuments() { return WorkingImageFile(paths::documentsDir()); }

bool WorkingImageFile::write(const ImagePtr& image, std::string* error) const {
    auto fail = [&](const std::string& why) {
        logLine("Working-image file not written: " + path() + ": " + why);
        if (error) *error = why;
        return false;
    };
    if (!image) return fail("no image");
    if (!paths::ensureDirectory(folder_)) return fail("its folder cannot be made");
    const std::vector<uint8_t> jpeg = JPEGEncoder::encode(*image, 1.0);
    if (jpeg.empty()) return fail("the picture could not be encoded");
    errno = 0;
    if (!paths::writeFileAtomically(path(), jpeg.data(), jpeg.size()))
        return fail(errno ? std::strerror(errno) : "the file could not be written");
    return true;
}

ImagePtr WorkingImageFile::read() const { return ImageDecoder::decodeFile(path()); }

}  // namespace vl
