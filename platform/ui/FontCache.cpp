/*
 * Turns font names into cairo faces and measures text with them. face looks a name up once and
 * keeps the result; select puts that face on a context, and measure and capHeight use select on a
 * shared scratch context, so measured and drawn text have the same settings.
 */
#include "platform/ui/FontCache.h"

#include <map>

#include "platform/base/Bundle.h"
#include "platform/graphics/Font.h"

namespace vl {

namespace {

// A bundle font by name, or a path as it is.
std::string resolve(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    // An .otf file wins over a .ttf of the same name. If neither exists, the bare name is passed
    // on to Font.
    for (const char* type : {"otf", "ttf"}) {
        std::string p = Bundle::pathForResource(name, type);
        if (!p.empty()) return p;
    }
    return name;
}

cairo_font_face_t* load(const std::string& name) { return Font(resolve(name), 1).face(); }

}  // namespace

cairo_font_face_t* FontCache::face(const std::string& fontName) {
    static std::map<std::string, cairo_font_face_t*> faces;
    auto it = faces.find(fontName);
    if (it != faces.end()) return it->second;
    cairo_font_face_t* f = load(fontName);
    // Keyed by the name as given, so the bundle search runs once per name.
    faces[fontName] = f;
    return f;
}

void FontCache::select(cairo_t* cr, const std::string& fontName, double size) {
    cairo_set_font_face(cr, face(fontName));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, opts);
    // cairo_set_font_options copies the options, so they can be freed here.
    cairo_font_options_destroy(opts);
}

namespace {
cairo_t* scratch() {
    // One pixel is enough, as text is only measured on it. The surface and context are made at the
    // first use and reused.
    static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(s);
    return cr;
}
}  // namespace

Size FontCache::measure(const std::string& fontName, double size, const std::string& text) {
    cairo_t* cr = scratch();
    select(cr, fontName, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The advance, unlike the ink width, counts trailing spaces and the room around the glyphs.
    return {ext.x_advance, capHeight(fontName, size)};
}

double FontCache::capHeight(const std::string& fontName, double size) {
    cairo_t* cr = scratch();
    select(cr, fontName, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "H", &ext);
    // Cairo's y axis points down, so the top of the H has a negative bearing from the baseline;
    // the sign is turned to give a height.
    return -ext.y_bearing;
}

}  // namespace vl
