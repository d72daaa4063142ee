#pragma once

#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Bundle images by file name ("bar.png"), decoded once and kept: "name@2x.ext" is preferred and taken at
// scale 2, else "name.ext" at scale 1. A missing or broken file gives null and one log line.
class ImageCache {
public:
    static ImagePtr named(const std::string& fileName);
    // Forgets every image (tests that switch the bundle).
    static void clear();
};

}  // namespace vl
