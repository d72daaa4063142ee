#pragma once

#include <cairo.h>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Image.h"
#include "platform/ui/StretchableImage.h"

namespace vl {

enum class TextAlignment { Left, Center, Right };

// What a view draws on: a cairo context in the view's bounds coordinates (points), backed by a surface of
// `scale` pixels a point. Use the helpers, or cairo() directly for paths; leave the context as you found it
// (save/restore).
class Canvas {
public:
    Canvas(cairo_t* cr, double scale) : cr_(cr), scale_(scale) {}

    cairo_t* cairo() const { return cr_; }
    double scale() const { return scale_; }

    void fillRect(const Rect& rect, const Color& color);
    void strokeRect(const Rect& rect, const Color& color, double lineWidth = 1);
    // The whole image scaled into rect.
    void drawImage(const ImagePtr& image, const Rect& rect, double alpha = 1);
    // The image's shape in a flat colour (highlight and disabled looks of image buttons).
    void maskImage(const ImagePtr& image, const Rect& rect, const Color& color);
    void drawStretchableImage(const StretchableImage& image, const Rect& rect, double alpha = 1);
    // The image repeated at its point size over rect, tiles aligned to the origin of the current coordinates.
    void tileImage(const ImagePtr& image, const Rect& rect);
    // One line of text, centred vertically by cap height in rect and aligned horizontally.
    void drawText(const std::string& text, const std::string& fontName, double fontSize, const Rect& rect,
                  TextAlignment alignment, const Color& color);

    // A cairo surface of the image's pixels (cached while the image lives); borrowed.
    static cairo_surface_t* surfaceFor(const ImagePtr& image);

private:
    cairo_t* cr_;
    double scale_;
};

}  // namespace vl
