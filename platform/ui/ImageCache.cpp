/*
 * Finds bundle images by file name, decodes them and keeps the results in one map for the whole
 * process. named and uiImage go through cached, which calls load on a miss, while loadUiImage
 * calls load directly and neither reads nor fills the map.
 */
#include "platform/ui/ImageCache.h"

#include <map>
#include <utility>

#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageDecoder.h"

namespace vl {

namespace {

// Keyed by file name and the scale a file without "@2x" is taken at.
std::map<std::pair<std::string, double>, ImagePtr>& cache() {
    static std::map<std::pair<std::string, double>, ImagePtr> images;
    return images;
}

ImagePtr load(const std::string& fileName, double plainScale) {
    if (fileName.empty()) return nullptr;
    std::string stem = fileName, ext;
    // "bar.png" splits into "bar" and "png". A dot in first place is not taken as the start of an
    // extension, so the stem is never empty.
    if (auto dot = fileName.rfind('.'); dot != std::string::npos && dot > 0) {
        stem = fileName.substr(0, dot);
        ext = fileName.substr(dot + 1);
    }
    if (ext.empty()) ext = "png";
    double scale = 2;
    std::string path = Bundle::pathForResource(stem + "@2x", ext);
    if (path.empty()) {
        scale = plainScale;
        path = Bundle::pathForResource(stem, ext);
    }
    if (path.empty()) {
        logLine("No image in the bundle named " + fileName);
        return nullptr;
    }
    ImagePtr image = ImageDecoder::decodeFile(path);
    if (image && image->scale() != scale) image = image->withScale(scale);
    return image;
}

ImagePtr cached(const std::string& fileName, double plainScale) {
    const auto key = std::make_pair(fileName, plainScale);
    auto it = cache().find(key);
    // A null from load is stored too, so a missing file is searched for and logged once per key
    // until clear.
    if (it == cache().end()) it = cache().emplace(key, load(fileName, plainScale)).first;
    return it->second;
}

}  // namespace

ImagePtr ImageCache::named(const std::string& fileName) { return cached(fileName, 1); }

ImagePtr ImageCache::uiImage(const std::string& fileName) { return cached(fileName, 2); }

ImagePtr ImageCache::loadUiImage(const std::string& fileName) { return load(fileName, 2); }

void ImageCache::clear() { cache().clear(); }

}  // namespace vl
