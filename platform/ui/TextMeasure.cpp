/*
 * Breaks text into lines greedily, adding words while the joined line still fits, and works out
 * the room the lines take. sizeOfWrappedText() builds on wrapText() and lineHeightOfFont(), so its
 * size belongs to the same line breaks that wrapText() returns.
 */
#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <cairo.h>
#include <vector>

#include "platform/ui/FontCache.h"

namespace vl {

namespace {

// Where the UTF-8 character starting at i ends.
size_t nextCharacter(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

double lineHeightOfFont(const std::string& fontName, double fontSize) {
    // Made on the first call and kept: cairo needs a context to report font extents, though
    // nothing is drawn on it.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    FontCache::select(cr, fontName, fontSize);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return extents.height;
}

std::vector<std::string> wrapText(const std::string& fontName, double fontSize, const std::string& text, double width) {
    auto measure = [&](const std::string& s) { return FontCache::measure(fontName, fontSize, s).width; };
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        start = end + 1;
        // Two spaces in a row, or one at either end, give an empty word, so they leave no trace in
        // the lines.
        if (word.empty()) continue;
        std::string joined = line.empty() ? word : line + " " + word;
        if (measure(joined) <= width) {
            line = std::move(joined);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = std::move(word);
        // A word wider than a line: its longest head that fits (one character at least) goes on a line of its own.
        while (measure(line) > width) {
            // Starting after one whole character makes each round shorten the line, however narrow
            // the width is.
            size_t cut = nextCharacter(line, 0);
            for (size_t next = nextCharacter(line, cut); cut < line.size() && measure(line.substr(0, next)) <= width;
                 next = nextCharacter(line, next))
                cut = next;
            // A single character wider than the width stays as the line; cutting it off would
            // leave nothing.
            if (cut >= line.size()) break;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

Size sizeOfWrappedText(const std::string& fontName, double fontSize, const std::string& text, Size constraint) {
    const std::vector<std::string> lines = wrapText(fontName, fontSize, text, constraint.width);
    if (lines.empty()) return {};
    const double height = lineHeightOfFont(fontName, fontSize);
    // Height 50 with lines of 20 gives 2.5, so 2 lines are kept; height 10 gives 0, which is
    // raised to 1.
    const size_t kept = std::clamp<size_t>(static_cast<size_t>(constraint.height / height), 1, lines.size());
    double widest = 0;
    for (size_t i = 0; i < kept; ++i) widest = std::max(widest, FontCache::measure(fontName, fontSize, lines[i]).width);
    return {widest, kept * height};
}

}  // namespace vl
