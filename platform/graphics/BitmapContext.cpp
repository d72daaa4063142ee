/*
 * Draws images, tiles, stretchable images and plain rectangles onto a cairo surface that the
 * object owns. Each image call makes an upright cairo copy that lives only for that call, then
 * paints it in user coordinates, so the current transform and clip apply. drawStretchableImage()
 * lets splitAxis() cut both axes in three and paints the pieces with drawPart(), which drawImage()
 * uses for the whole picture. Transform and clip accumulate until restore() brings back what the
 * matching save() kept.
 */
#include "platform/graphics/BitmapContext.h"

#include <algorithm>
#include <memory>

#include "platform/base/Log.h"
#include "platform/graphics/CairoImage.h"
#include "platform/graphics/Orientation.h"

namespace vl {
namespace {

// The upright pixels of an image as a cairo surface.
CairoSurfaceHandle uprightSurface(const Image& image) {
    // An upright image is converted directly; any other orientation goes through a turned copy
    // first. The handle can be null, which callers test before drawing.
    if (image.orientation() == ImageOrientation::Up) return CairoSurfaceHandle(createCairoSurface(image));
    ImagePtr upright = applyOrientation(image);
    return CairoSurfaceHandle(upright ? createCairoSurface(*upright) : nullptr);
}

// Draws the source rectangle src (pixels) of surface scaled into dst, sampling nothing outside src.
void drawPart(cairo_t* cr, cairo_surface_t* surface, const Rect& src, const Rect& dst) {
    // Empty pieces are normal here, since splitAxis() yields them for missing caps. The test also
    // keeps the divisions by the source size below from dividing by zero.
    if (src.isEmpty() || dst.isEmpty()) return;
    CairoSurfaceHandle part(cairo_surface_create_for_rectangle(surface, src.minX(), src.minY(), src.width(), src.height()));
    cairo_save(cr);
    cairo_rectangle(cr, dst.minX(), dst.minY(), dst.width(), dst.height());
    cairo_clip(cr);
    // Translate comes before scale because cairo applies the latest transform to coordinates
    // first. A source 20 wide drawn at x 100 with width 40 puts its x 5 at 5 * 2 + 100 = 110; the
    // other order would scale the offset too.
    cairo_translate(cr, dst.minX(), dst.minY());
    cairo_scale(cr, dst.width() / src.width(), dst.height() / src.height());
    // A pattern of our own: cairo_get_source on a context in error hands out a fresh pattern nobody frees.
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part.get());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    // Edges stay solid instead of fading into transparent black.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_restore(cr);
    // The context took its own reference in cairo_set_source, so this drops only ours.
    cairo_pattern_destroy(pattern);
}

// Splits one axis into cap, one stretched unit and the far cap: source and destination edges (4 each).
void splitAxis(double srcLength, double scale, double cap, double dstStart, double dstLength, double src[4],
               double dst[4]) {
    // Caps are in points and source edges in pixels, so the length is converted before the two are
    // compared.
    double pointLength = srcLength / scale;
    // Without a cap, or without room for the cap and its one-point unit, the whole length becomes
    // the middle piece and both outer pieces are empty. For example, 40 pixels at scale 2 are 20
    // points, too short for a cap of 20.
    if (cap <= 0 || cap + 1 > pointLength) {
        src[0] = 0, src[1] = 0, src[2] = srcLength, src[3] = srcLength;
        dst[0] = dstStart, dst[1] = dstStart, dst[2] = dstStart + dstLength, dst[3] = dstStart + dstLength;
        return;
    }
    // Example: 62 pixels at scale 2 are 31 points; a cap of 15 leaves a far cap of 15. The source
    // edges are 0, 30, 32, 62, and over a destination of 100 from 0 the edges are 0, 15, 85, 100.
    double far = pointLength - cap - 1;
    double first = cap, last = far;
    if (first + last > dstLength) {  // too small for both caps: shrink them, nothing stretches
        // With the same image over a length of 20, k is 20 / 30, both caps become 10, and the
        // edges 0, 10, 10, 20 leave the middle empty.
        double k = dstLength / (first + last);
        first *= k;
        last *= k;
    }
    src[0] = 0, src[1] = cap * scale, src[2] = (cap + 1) * scale, src[3] = srcLength;
    dst[0] = dstStart, dst[1] = dstStart + first, dst[2] = dstStart + dstLength - last, dst[3] = dstStart + dstLength;
}

}  // namespace

BitmapContext::BitmapContext(int pixelWidth, int pixelHeight)
    : width_(std::max(1, pixelWidth)), height_(std::max(1, pixelHeight)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    // A failed surface draws nothing and makes no image; cairo keeps every call on it safe.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        logLine("Cannot make a " + std::to_string(width_) + " x " + std::to_string(height_) + " bitmap context: " +
                cairo_status_to_string(cairo_surface_status(surface_)));
    }
}

BitmapContext::~BitmapContext() {
    // The context holds its own reference to the surface, so both references have to be dropped.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void BitmapContext::concatTransform(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr_, &m);
}

void BitmapContext::save() { cairo_save(cr_); }
void BitmapContext::restore() { cairo_restore(cr_); }

void BitmapContext::clipToRect(const Rect& r) {
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    // The clip is intersected with the existing one, so it can only shrink until restore().
    cairo_clip(cr_);
}

void BitmapContext::drawImage(const Image& image, const Rect& r, double alpha) {
    if (r.isEmpty() || alpha <= 0) return;
    CairoSurfaceHandle surface = uprightSurface(image);
    if (!surface) return;
    Rect src(0, 0, cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    if (alpha >= 1) {
        drawPart(cr_, surface.get(), src, r);
        return;
    }
    // The image is drawn at full strength into a temporary group, and alpha is applied once when
    // the group is painted.
    cairo_push_group(cr_);
    drawPart(cr_, surface.get(), src, r);
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
}

void BitmapContext::tileImage(const Image& image, const Rect& r, double scale) {
    if (r.isEmpty() || scale <= 0) return;
    CairoSurfaceHandle surface = uprightSurface(image);
    if (!surface) return;
    // At image scale 2 and tile scale 1, k is 0.5, so a tile 40 pixels wide covers 20 units.
    const double k = scale / image.scale();  // user units per image pixel
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_matrix_t m;
    // A pattern matrix leads from user space to image pixels, hence the inverse 1 / k. The
    // translation added next acts first and puts the tile origin at r's corner: with minX 10 and k
    // 0.5, x 30 becomes (30 - 10) * 2 = pixel 40.
    cairo_matrix_init_scale(&m, 1 / k, 1 / k);
    cairo_matrix_translate(&m, -r.minX(), -r.minY());
    cairo_pattern_set_matrix(pattern, &m);
    cairo_save(cr_);
    cairo_set_source(cr_, pattern);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
}

void BitmapContext::drawStretchableImage(const Image& image, const Rect& r, double leftCapWidth, double topCapHeight,
                                         double alpha) {
    if (r.isEmpty() || alpha <= 0) return;
    CairoSurfaceHandle surface = uprightSurface(image);
    if (!surface) return;
    const double sw = cairo_image_surface_get_width(surface.get()), sh = cairo_image_surface_get_height(surface.get());
    double sx[4], sy[4], dx[4], dy[4];
    splitAxis(sw, image.scale(), leftCapWidth, r.minX(), r.width(), sx, dx);
    splitAxis(sh, image.scale(), topCapHeight, r.minY(), r.height(), sy, dy);
    const bool group = alpha < 1;
    // One group for all nine pieces, so they are joined at full strength and then faded together.
    if (group) cairo_push_group(cr_);
    // j walks the rows and i the columns. With both caps 0 only the centre piece has any area, and
    // the image is simply scaled into r.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            drawPart(cr_, surface.get(), Rect(sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]),
                     Rect(dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]));
        }
    }
    if (group) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
}

void BitmapContext::fillRect(const Rect& r, const Color& c) {
    cairo_save(cr_);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void BitmapContext::clear() {
    cairo_save(cr_);
    // The clip is lifted inside the save, so the caller's clip comes back with restore().
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

ImagePtr BitmapContext::makeImage(double scale) const { return imageFromCairoSurface(surface_, scale); }

}  // namespace vl
