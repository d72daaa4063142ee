/*
 * Draws one image, or a highlighted one in its place, in a rectangle worked out from the bounds,
 * the image's size and the content mode. The setters store their value and ask for a redraw; draw
 * then gets the place from imageRect.
 */
#include "platform/ui/ImageView.h"

#include <algorithm>

namespace vl {

ImageView::ImageView(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

ImageView::ImageView(StretchableImage image) : View(Rect{{0, 0}, image.size()}), image_(std::move(image)) {
    setUserInteractionEnabled(false);
}

void ImageView::setImage(StretchableImage image) {
    image_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlightedImage(ImagePtr image) {
    highlightedImage_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlighted(bool on) {
    highlighted_ = on;
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode) {
    mode_ = mode;
    setNeedsDisplay();
}

Rect ImageView::imageRect() const {
    Rect b = bounds();
    Size s = image_.size();
    // Without an image size the bounds stand in, which also keeps the aspect-fill division below
    // from dividing by zero.
    if (s.width <= 0 || s.height <= 0) return b;
    switch (mode_) {
        case ContentMode::ScaleToFill: return b;
        case ContentMode::Center: break;
        case ContentMode::ScaleAspectFit: return aspectFit(s, b);
        case ContentMode::ScaleAspectFill: {
            // The larger ratio covers both sides: a 100 by 50 image in 100 by 100 bounds gets k =
            // 2, becomes 200 by 100 and starts 50 left of the bounds.
            double k = std::max(b.width() / s.width, b.height() / s.height);
            s = {s.width * k, s.height * k};
            break;
        }
    }
    return {b.midX() - s.width / 2, b.midY() - s.height / 2, s.width, s.height};
}

void ImageView::draw(Canvas& canvas, const Rect&) {
    if (highlighted_ && highlightedImage_) {
        StretchableImage h(highlightedImage_);
        // imageRect measures image_, so the highlighted image takes its place for that one call.
        std::swap(h, image_);
        Rect r = imageRect();
        std::swap(h, image_);
        canvas.drawImage(highlightedImage_, r);
        return;
    }
    if (!image_) return;
    if (mode_ == ContentMode::ScaleAspectFill) {
        // The filled image can reach past the bounds; save and restore keep the clip from
        // affecting later drawing.
        cairo_save(canvas.cairo());
        Rect b = bounds();
        cairo_rectangle(canvas.cairo(), b.minX(), b.minY(), b.width(), b.height());
        cairo_clip(canvas.cairo());
        canvas.drawStretchableImage(image_, imageRect());
        cairo_restore(canvas.cairo());
        return;
    }
    canvas.drawStretchableImage(image_, imageRect());
}

}  // namespace vl
