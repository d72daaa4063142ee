#pragma once

#include <string>

#include "platform/graphics/Image.h"

namespace vl {

// Bundle images by file name ("bar.png"; no extension means PNG). A missing or broken file gives null and
// one log line.
class ImageCache {
public:
    // "name@2x.ext" at scale 2 if there is one, else "name.ext" at scale 1; decoded once and kept. For images
    // whose pixels are data for a shader (brush dabs), whose scale must stay 1.
    static ImagePtr named(const std::string& fileName);
    // An interface image (buttons, bars, backgrounds, tracks, thumbnails): the bundle draws these at twice
    // their point size, so the image is at scale 2 with or without "@2x" in the file's name. Decoded once and kept.
    static ImagePtr uiImage(const std::string& fileName);
    // The same, decoded afresh and not kept: for the preset thumbnails, hundreds of which are shown a few at a time.
    static ImagePtr loadUiImage(const std::string& fileName);
    // Forgets every image (tests that switch the bundle).
    static void clear();
};

}  // namespace vl
