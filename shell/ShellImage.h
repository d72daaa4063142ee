#pragma once

#include <string>

#include "platform/ui/ImageCache.h"

namespace vl {

// A bundle image of the shell's screens: drawn at two pixels per point, whatever name the cache found it under.
inline ImagePtr shellImage(const std::string& name) {
    ImagePtr image = ImageCache::named(name);
    if (image && image->scale() == 1.0) return image->withScale(2.0);
    return image;
}

}  // namespace vl
