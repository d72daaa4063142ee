#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/graphics/CairoImage.h"
#include "platform/ui/FontCache.h"

namespace vl {

namespace {

struct CachedSurface {
    std::weak_ptr<const Image> image;
    CairoSurfaceHandle surface;
};

// Surfaces by image; an entry whose image has gone is dropped the next time a surface is added, and the
// rest go with the cache at exit.
std::map<const Image*, CachedSurface>& surfaceCache() {
    static std::map<const Image*, CachedSurface> cache;
    return cache;
}

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Sets the image as source so that its whole pixel area maps onto rect.
cairo_pattern_t* imagePattern(cairo_surface_t* s, const Image& img, const Rect& rect) {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    cairo_matrix_t m;
    double sx = img.pixelWidth() / rect.width(), sy = img.pixelHeight() / rect.height();
    cairo_matrix_init_scale(&m, sx, sy);
    cairo_matrix_translate(&m, -rect.minX(), -rect.minY());
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    return p;
}

}  // namespace

cairo_surface_t* Canvas::surfaceFor(const ImagePtr& image) {
    if (!image) return nullptr;
    auto& cache = surfaceCache();
    auto it = cache.find(image.get());
    if (it != cache.end()) {
        if (it->second.image.lock() == image) return it->second.surface.get();
        cache.erase(it);
    }
    // Images come and go with every presented frame: drop the surfaces of those that have gone before adding one,
    // so dead frames never pile up.
    std::erase_if(cache, [](const auto& entry) { return entry.second.image.expired(); });
    cairo_surface_t* s = createCairoSurface(*image);
    if (s) cache[image.get()] = {image, CairoSurfaceHandle(s)};
    return s;
}

void Canvas::fillRect(const Rect& rect, const Color& color) {
    setColor(cr_, color);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_fill(cr_);
}

void Canvas::strokeRect(const Rect& rect, const Color& color, double lineWidth) {
    setColor(cr_, color);
    cairo_set_line_width(cr_, lineWidth);
    cairo_rectangle(cr_, rect.minX() + lineWidth / 2, rect.minY() + lineWidth / 2, rect.width() - lineWidth,
                    rect.height() - lineWidth);
    cairo_stroke(cr_);
}

void Canvas::drawImage(const ImagePtr& image, const Rect& rect, double alpha) {
    if (rect.isEmpty() || alpha <= 0) return;
    cairo_surface_t* s = surfaceFor(image);
    if (!s) return;
    cairo_pattern_t* p = imagePattern(s, *image, rect);
    cairo_save(cr_);
    cairo_set_source(cr_, p);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cr_);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::maskImage(const ImagePtr& image, const Rect& rect, const Color& color) {
    if (rect.isEmpty()) return;
    cairo_surface_t* s = surfaceFor(image);
    if (!s) return;
    cairo_pattern_t* p = imagePattern(s, *image, rect);
    cairo_save(cr_);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cr_);
    setColor(cr_, color);
    cairo_mask(cr_, p);
    cairo_restore(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::drawStretchableImage(const StretchableImage& image, const Rect& rect, double alpha) {
    if (!image.image || rect.isEmpty()) return;
    const Image& img = *image.image;
    double k = img.scale() > 0 ? img.scale() : 1;
    double iw = img.pixelWidth() / k, ih = img.pixelHeight() / k;
    if (image.leftCap <= 0 && image.topCap <= 0) {
        drawImage(image.image, rect, alpha);
        return;
    }
    cairo_surface_t* s = surfaceFor(image.image);
    if (!s) return;
    // Each axis: the cap, one stretched point, the rest at its own size (or all stretched without a cap). A target
    // shorter than the two fixed parts shrinks them alike, so nothing is drawn outside rect.
    struct Band { double src, srcLen, dst, dstLen; };
    auto bands = [](double cap, double size, double target) {
        std::vector<Band> out;
        if (cap <= 0 || cap >= size) {
            out.push_back({0, size, 0, target});
            return out;
        }
        const double rest = std::max(0.0, size - cap - 1);
        const double shrink = std::min(1.0, target / (cap + rest));
        const double mid = std::max(0.0, target - (cap + rest) * shrink);
        out.push_back({0, cap, 0, cap * shrink});
        out.push_back({cap, 1, cap * shrink, mid});
        if (rest > 0) out.push_back({cap + 1, rest, cap * shrink + mid, rest * shrink});
        return out;
    };
    auto cols = bands(image.leftCap, iw, rect.width());
    auto rows = bands(image.topCap, ih, rect.height());
    cairo_save(cr_);
    // The pieces meet on whole pixels, each pixel filled by one piece: smoothed piece edges would leave a seam
    // where two half-covered pixels meet. The clip keeps the whole image's outer edges smooth.
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_push_group(cr_);
    for (const Band& c : cols) {
        for (const Band& r : rows) {
            if (c.dstLen <= 0 || r.dstLen <= 0 || c.srcLen <= 0 || r.srcLen <= 0) continue;
            cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
            cairo_matrix_t m;
            // target point -> source pixel
            double sx = c.srcLen * k / c.dstLen, sy = r.srcLen * k / r.dstLen;
            cairo_matrix_init_translate(&m, c.src * k, r.src * k);
            cairo_matrix_scale(&m, sx, sy);
            cairo_matrix_translate(&m, -(rect.minX() + c.dst), -(rect.minY() + r.dst));
            cairo_pattern_set_matrix(p, &m);
            cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
            cairo_set_source(cr_, p);
            cairo_rectangle(cr_, rect.minX() + c.dst, rect.minY() + r.dst, c.dstLen, r.dstLen);
            cairo_fill(cr_);
            cairo_pattern_destroy(p);
        }
    }
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

void Canvas::tileImage(const ImagePtr& image, const Rect& rect) {
    cairo_surface_t* s = surfaceFor(image);
    if (!s || rect.isEmpty()) return;
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    cairo_matrix_t m;
    double k = image->scale() > 0 ? image->scale() : 1;
    cairo_matrix_init_scale(&m, k, k);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_save(cr_);
    cairo_set_source(cr_, p);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::drawText(const std::string& text, const std::string& fontName, double fontSize, const Rect& rect,
                      TextAlignment alignment, const Color& color) {
    if (text.empty() || color.a <= 0) return;
    cairo_save(cr_);
    FontCache::select(cr_, fontName, fontSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, text.c_str(), &ext);
    double cap = FontCache::capHeight(fontName, fontSize);
    double x = rect.minX();
    if (alignment == TextAlignment::Center) x = rect.midX() - ext.x_advance / 2;
    else if (alignment == TextAlignment::Right) x = rect.maxX() - ext.x_advance;
    double baseline = rect.midY() + cap / 2;
    setColor(cr_, color);
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, text.c_str());
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

}  // namespace vl
