/*
 * Loads font faces through FreeType, wraps them for cairo, and measures and draws single lines of
 * text with them. Faces, the FreeType library and the font options are process-wide statics, and a
 * Font only borrows its face pointer. Constructing, measuring and drawing each take one shared
 * mutex. Measuring and drawing use the same face, size and unhinted options, so a measured width
 * matches what is drawn.
 */
#include "platform/graphics/Font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/graphics/BitmapContext.h"

namespace vl {
namespace {

// Guards the face map and the cairo and FreeType work in this code. It is not recursive, so a
// function holding it must not call another that locks it.
std::mutex fontMutex;
// Only the address of this key matters: cairo uses it to tell one user data slot from another.
const cairo_user_data_key_t ftFaceKey{};

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        // A failed start is remembered as null, so each later loadFace returns null and its Font
        // uses the fallback face.
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// Faces by path, loaded once and kept for the process; null for a file FreeType cannot open.
cairo_font_face_t* loadFace(const std::string& path) {
    static std::map<std::string, cairo_font_face_t*> faces;
    auto it = faces.find(path);
    if (it != faces.end()) return it->second;
    FT_Face ftFace = nullptr;
    FT_Library lib = freetype();
    if (!lib || path.empty() || FT_New_Face(lib, path.c_str(), 0, &ftFace) != 0) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // The FreeType face must outlive cairo's face.
    if (cairo_font_face_set_user_data(face, &ftFaceKey, ftFace, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
        CAIRO_STATUS_SUCCESS) {
        // The callback was not attached, so destroying cairo's face does not release the FreeType
        // face, which is freed by hand next.
        cairo_font_face_destroy(face);
        FT_Done_Face(ftFace);
        return nullptr;
    }
    faces.emplace(path, face);
    return face;
}

cairo_font_face_t* fallbackFace() {
    static cairo_font_face_t* face = cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    return face;
}

cairo_font_options_t* unhintedOptions() {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        return o;
    }();
    return options;
}

}  // namespace

// A size of zero or below becomes 12, so Font(path, -3) measures and draws at 12 points.
Font::Font(const std::string& path, double pointSize) : path_(path), pointSize_(pointSize > 0 ? pointSize : 12) {
    std::lock_guard lock(fontMutex);
    face_ = loadFace(path);
    if (!face_) {
        logLine("Cannot load font " + path + "; using the system sans-serif face");
        face_ = fallbackFace();
        fallback_ = true;
    }
}

// Takes no lock itself, because draw calls it with fontMutex already held.
void Font::apply(cairo_t* cr) const {
    cairo_set_font_face(cr, face_);
    cairo_set_font_size(cr, pointSize_);
    cairo_set_font_options(cr, unhintedOptions());
}

TextMetrics Font::measure(const std::string& text) const {
    // An identity-scale scaled font: with metrics unhinted the same numbers hold under any transform.
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, pointSize_, pointSize_);
    cairo_matrix_init_identity(&identity);
    std::lock_guard lock(fontMutex);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face_, &size, &identity, unhintedOptions());
    TextMetrics m;
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font, &fe);
    m.ascent = fe.ascent;
    m.descent = fe.descent;
    cairo_text_extents_t te;
    cairo_scaled_font_text_extents(font, text.c_str(), &te);
    m.width = te.x_advance;
    cairo_scaled_font_text_extents(font, "H", &te);
    // Cairo's y axis points down, so the top of the H has a negative bearing: -7 gives a cap
    // height of 7.
    m.capHeight = -te.y_bearing;
    cairo_scaled_font_destroy(font);
    return m;
}

void Font::draw(BitmapContext& context, const std::string& text, Point topLeft, const Color& color) const {
    // measure locks fontMutex, so it must run before the lock below or the thread would block on
    // itself. The ascent belongs to the font, so an empty string is enough; with ascent 9 and
    // topLeft.y 20 the baseline lies at 29.
    const double ascent = measure("").ascent;
    std::lock_guard lock(fontMutex);
    cairo_t* cr = context.cairo();
    cairo_save(cr);
    apply(cr);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_move_to(cr, topLeft.x, topLeft.y + ascent);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace vl
