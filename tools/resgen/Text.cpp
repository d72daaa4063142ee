/*
 * Draws and measures text through cairo with one shared FreeType font face. loadFont() has to
 * succeed first: while there is no face, draw() does nothing and width() returns 0. Both hold the
 * mutex while select() puts the face, size and unhinted options on the caller's context, so a
 * measured width matches what is drawn.
 */
#include "tools/resgen/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <mutex>

namespace vl::resgen {
namespace {
std::mutex textMutex;
cairo_font_face_t* face = nullptr;

void select(cairo_t* cr, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    // Unhinted metrics: the same layout at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}
}  // namespace

bool Text::loadFont(const std::string& path) {
    static FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    if ((!library && FT_Init_FreeType(&library) != 0) || FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) {
        std::fprintf(stderr, "resgen: cannot load the font %s\n", path.c_str());
        return false;
    }
    // The FreeType face stays open because the cairo face goes on using it.
    face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    return cairo_font_face_status(face) == CAIRO_STATUS_SUCCESS;
}

void Text::draw(cairo_t* cr, const std::string& text, double x, double y, double size, int align) {
    std::lock_guard lock(textMutex);
    if (!face) return;
    select(cr, size);
    cairo_text_extents_t ext, cap;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_text_extents(cr, "H", &cap);
    // With x at 100 and an advance of 40, the text starts at 100 for a negative align, 80 for zero
    // and 60 for a positive one.
    const double left = align < 0 ? x : align == 0 ? x - ext.x_advance / 2 : x - ext.x_advance;
    // Cairo places text by its baseline. Measuring an H rather than the text itself keeps that
    // baseline the same whether or not a label has descenders.
    cairo_move_to(cr, left, y + cap.height / 2);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point behind it, which the caller's next path could otherwise
    // start from.
    cairo_new_path(cr);
}

double Text::width(cairo_t* cr, const std::string& text, double size) {
    std::lock_guard lock(textMutex);
    if (!face) return 0.0;
    select(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext.x_advance;
}

}  // namespace vl::resgen
