#pragma once

#include <cairo.h>

#include <string>

namespace vl::resgen {

// Text in the application's font, loaded once from its file. Drawing is serialised: the font face is shared.
class Text {
public:
    static bool loadFont(const std::string& path);
    // Draws text with its cap height centred on y; align -1 left of x, 0 centred on x, 1 right of x.
    static void draw(cairo_t* cr, const std::string& text, double x, double y, double size, int align = 0);
    static double width(cairo_t* cr, const std::string& text, double size);
};

}  // namespace vl::resgen
