#include "platform/ui/ImageCache.h"

#include <map>

#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageDecoder.h"

namespace vl {

namespace {
std::map<std::string, ImagePtr>& cache() {
    static std::map<std::string, ImagePtr> images;
    return images;
}
}  // namespace

ImagePtr ImageCache::named(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    auto it = cache().find(fileName);
    if (it != cache().end()) return it->second;

    std::string stem = fileName, ext;
    if (auto dot = fileName.rfind('.'); dot != std::string::npos && dot > 0) {
        stem = fileName.substr(0, dot);
        ext = fileName.substr(dot + 1);
    }
    if (ext.empty()) ext = "png";
    ImagePtr image;
    std::string path = Bundle::pathForResource(stem + "@2x", ext);
    if (!path.empty()) {
        if (ImagePtr img = ImageDecoder::decodeFile(path)) image = img->withScale(2);
    } else {
        path = Bundle::pathForResource(stem, ext);
        if (!path.empty()) image = ImageDecoder::decodeFile(path);
        else logLine("No image in the bundle named " + fileName);
    }
    cache()[fileName] = image;
    return image;
}

void ImageCache::clear() { cache().clear(); }

}  // namespace vl
