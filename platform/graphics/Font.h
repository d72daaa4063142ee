#pragma once

#include <cairo.h>

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vl {

class BitmapContext;

// Line and string measures in points (user units of the context drawn into).
struct TextMetrics {
    double width = 0;      // advance width of the string
    double ascent = 0;     // font ascent above the baseline
    double descent = 0;    // font descent below the baseline, positive
    double capHeight = 0;  // height of capitals above the baseline
};

// A font file (FreeType through cairo) at a size in points. Metrics are unhinted, so widths scale exactly with the
// context's scale. A file that cannot be loaded logs one line and falls back to the system's "sans" face.
class Font {
public:
    Font(const std::string& path, double pointSize);

    double pointSize() const { return pointSize_; }
    const std::string& path() const { return path_; }
    bool isFallback() const { return fallback_; }
    // Borrowed; lives for the process.
    cairo_font_face_t* face() const { return face_; }

    TextMetrics measure(const std::string& text) const;
    // Sets this face, size and the unhinted font options on cr (for drawing text by hand).
    void apply(cairo_t* cr) const;
    // One line of UTF-8 text with its top-left corner at `topLeft`: the baseline lies ascent below it.
    void draw(BitmapContext& context, const std::string& text, Point topLeft, const Color& color) const;

private:
    std::string path_;
    double pointSize_;
    cairo_font_face_t* face_;
    bool fallback_ = false;
};

}  // namespace vl
