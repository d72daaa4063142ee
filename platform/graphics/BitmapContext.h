#pragma once

#include <cairo.h>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Image.h"

namespace vl {

// An offscreen RGBA drawing surface on a cairo image surface. Coordinates start in pixels, origin top left, y down.
class BitmapContext {
public:
    // Zeroed (transparent black), premultiplied. A size below 1 pixel is raised to 1.
    BitmapContext(int pixelWidth, int pixelHeight);
    ~BitmapContext();
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // For drawing the helpers below don't cover; leave it as found (save/restore).
    cairo_t* cairo() { return cr_; }

    // Concatenated onto the current transform: user coordinates go through t first.
    void concatTransform(const AffineTransform& t);
    void save();
    void restore();
    void clipToRect(const Rect& r);

    // The image (its orientation applied) scaled into r; alpha multiplies it.
    void drawImage(const Image& image, const Rect& r, double alpha = 1.0);
    // The image repeated from r's top-left corner over r, each tile its size in points times scale.
    void tileImage(const Image& image, const Rect& r, double scale = 1.0);
    // Caps keep their size; the one-point column after the left cap and the row after the top cap stretch.
    // A cap of 0 stretches the whole image along that axis.
    void drawStretchableImage(const Image& image, const Rect& r, double leftCapWidth, double topCapHeight,
                              double alpha = 1.0);
    void fillRect(const Rect& r, const Color& c);
    // Everything back to transparent black, whatever the clip.
    void clear();

    // A copy of the pixels (RGBA premultiplied, top row first) at the given scale.
    ImagePtr makeImage(double scale = 1.0) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace vl
