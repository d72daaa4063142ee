#pragma once

#include <cairo.h>
#include <string>

#include "platform/base/Geometry.h"

namespace vl {

// Font files by name for text drawing: "NeutraText-Demi" is found in the bundle (.otf or .ttf), a path is
// used as it is; an unknown name falls back to the system's sans-serif face with one log line.
class FontCache {
public:
    // Borrowed face, cached for the process.
    static cairo_font_face_t* face(const std::string& fontName);
    // Applies face and size to cr with hint metrics off, so widths are the same at every scale.
    static void select(cairo_t* cr, const std::string& fontName, double size);
    // Advance width and cap height of text in points.
    static Size measure(const std::string& fontName, double size, const std::string& text);
    static double capHeight(const std::string& fontName, double size);
};

}  // namespace vl
