/*
 * Lets a finger move and resize a crop rectangle over an image, and cuts that part out at full
 * resolution. The rectangle is kept in image pixels, so it doesn't depend on the view's size;
 * imageRect and pixelsPerPoint convert it to view points for drawing and hit-testing, and finger
 * movement back to pixels. touchesBegan records the grabbed edges, the finger's place and the
 * rectangle at that moment, and each later move is worked out afresh from these by drag.
 */
#include "platform/ui/CropView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Orientation.h"

namespace vl {

CropView::CropView(ImagePtr image, Size maxSize) : View(Rect{{0, 0}, maxSize}), maxSize_(maxSize) {
    // The pixels are turned upright first because the crop and the row copies in croppedImage use
    // plain pixel columns and rows and never look at the orientation.
    if (image && image->orientation() != ImageOrientation::Up) image = applyOrientation(*image);
    image_ = std::move(image);
    if (image_) crop_ = {0, 0, double(image_->pixelWidth()), double(image_->pixelHeight())};
}

Rect CropView::imageRect() const {
    if (!image_) return {};
    Rect b = bounds();
    double w = std::min(b.width(), maxSize_.width) - 2 * kMargin, h = std::min(b.height(), maxSize_.height) - 2 * kMargin;
    // With 20 points or less in either direction the margins leave no room; the empty result makes
    // draw and grabAt do nothing.
    if (w <= 0 || h <= 0) return {};
    // The smaller ratio makes both sides fit. A 3000 x 2000 image in a 320 x 320 view with the
    // same maxSize has 300 points each way: k = min(0.1, 0.15) = 0.1, so it shows as 300 x 200 at
    // (10, 60).
    double k = std::min(w / image_->pixelWidth(), h / image_->pixelHeight());
    double iw = image_->pixelWidth() * k, ih = image_->pixelHeight() * k;
    return {b.minX() + (b.width() - iw) / 2, b.minY() + (b.height() - ih) / 2, iw, ih};
}

double CropView::pixelsPerPoint() const {
    Rect r = imageRect();
    // The fallback of 1 avoids dividing by zero when nothing is shown, and covers the case of no
    // image, where imageRect is empty.
    return r.width() > 0 ? image_->pixelWidth() / r.width() : 1;
}

Size CropView::minimumSize() const {
    double m = std::round(kMinSize * pixelsPerPoint());  // whole pixels
    // Capping at the image's own size keeps the lower bound from passing the upper one in the
    // clamps of setCropRectInImage, which std::clamp requires.
    return {std::min(m, double(image_->pixelWidth())), std::min(m, double(image_->pixelHeight()))};
}

void CropView::setCropRectInImage(const Rect& rect) {
    if (!image_) return;
    const double W = image_->pixelWidth(), H = image_->pixelHeight();
    Size min = minimumSize();
    // The size is settled before the origin, since the origin's range depends on it: in an image
    // 3000 wide, x = 2900 with width 500 becomes x = 2500, keeping the width.
    double w = std::clamp(rect.width(), min.width, W), h = std::clamp(rect.height(), min.height, H);
    crop_ = {std::clamp(rect.minX(), 0.0, W - w), std::clamp(rect.minY(), 0.0, H - h), w, h};
    setNeedsDisplay();
}

Rect CropView::cropRect() const {
    Rect r = imageRect();
    if (!image_ || r.isEmpty()) return {};
    double k = 1 / pixelsPerPoint();
    return {r.minX() + crop_.minX() * k, r.minY() + crop_.minY() * k, crop_.width() * k, crop_.height() * k};
}

ImagePtr CropView::croppedImage() const {
    if (!image_) return nullptr;
    const int W = image_->pixelWidth(), H = image_->pixelHeight();
    // The edges are rounded, not the size: a crop from 10.4 to 20.6 takes columns 10 to 20, 11
    // pixels. Holding x0 to W - 1 leaves room for x1 to be at least x0 + 1, so the result has at
    // least one pixel each way.
    int x0 = std::clamp(int(std::lround(crop_.minX())), 0, W - 1), y0 = std::clamp(int(std::lround(crop_.minY())), 0, H - 1);
    int x1 = std::clamp(int(std::lround(crop_.maxX())), x0 + 1, W), y1 = std::clamp(int(std::lround(crop_.maxY())), y0 + 1, H);
    const int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    // Copied row by row, four bytes a pixel, because a source row is wider than the crop unless
    // the crop spans the full width.
    for (int y = 0; y < h; ++y)
        std::copy_n(image_->pixel(x0, y0 + y), size_t(w) * 4, px.data() + size_t(y) * w * 4);
    ImagePtr out = Image::create(w, h, std::move(px), image_->scale());
    if (!out) logLine("Crop: could not make the cropped image");
    return out;
}

// Touches

unsigned CropView::grabAt(Point p) const {
    Rect c = cropRect();
    if (c.isEmpty() || !c.insetBy(-kGrab, -kGrab).contains(p)) return None;
    // Edges grab within kGrab outside and a third of kGrab (at most a quarter of the side) inside.
    double inX = std::min(kGrab / 3 * 2, c.width() / 4), inY = std::min(kGrab / 3 * 2, c.height() / 4);
    unsigned e = None;
    // The inner reach is at most a quarter of the side, so the left and right zones can't meet and
    // the middle half is left for moving: a side of 40 points has 10 at each end and 20 between. A
    // corner sets one horizontal and one vertical bit.
    if (p.x < c.minX() + inX) e |= Left;
    else if (p.x >= c.maxX() - inX) e |= Right;
    if (p.y < c.minY() + inY) e |= Top;
    else if (p.y >= c.maxY() - inY) e |= Bottom;
    // No edge bit is set, so the point is either inside, which moves the whole rectangle, or
    // outside.
    if (e == None) return c.contains(p) ? unsigned(Move) : unsigned(None);
    return e;
}

// delta is the whole movement since touch-down, in points. Starting from cropAtDown_ each time
// means that a finger that overshoots a limit and comes back finds the rectangle under it again.
// Needs an image, which touchesBegan checks before it takes a finger.
void CropView::drag(Point delta) {
    const double k = pixelsPerPoint(), dx = delta.x * k, dy = delta.y * k;
    const double W = image_->pixelWidth(), H = image_->pixelHeight();
    const Rect s = cropAtDown_;
    if (grabbed_ == Move) {
        crop_ = {std::clamp(s.minX() + dx, 0.0, W - s.width()), std::clamp(s.minY() + dy, 0.0, H - s.height()), s.width(),
                 s.height()};
        setNeedsDisplay();
        return;
    }
    Size min = minimumSize();
    double x0 = s.minX(), x1 = s.maxX(), y0 = s.minY(), y1 = s.maxY();
    // Only the grabbed edge moves; the opposite one stays and sets the limit. grabAt never gives
    // both Left and Right, or both Top and Bottom, so each clamp works against an unmoved edge.
    if (grabbed_ & Left) x0 = std::clamp(x0 + dx, 0.0, x1 - min.width);
    if (grabbed_ & Right) x1 = std::clamp(x1 + dx, x0 + min.width, W);
    if (grabbed_ & Top) y0 = std::clamp(y0 + dy, 0.0, y1 - min.height);
    if (grabbed_ & Bottom) y1 = std::clamp(y1 + dy, y0 + min.height, H);
    crop_ = {x0, y0, x1 - x0, y1 - y0};
    setNeedsDisplay();
}

void CropView::touchesBegan(const std::set<Touch*>& touches, const Event&) {
    // One finger at a time: others are ignored until this one ends or is cancelled.
    if (finger_ || !image_) return;
    Touch* t = *touches.begin();
    unsigned g = grabAt(t->locationInView(this));
    if (g == None) return;
    finger_ = t;
    grabbed_ = g;
    downAt_ = t->locationInView(this);
    cropAtDown_ = crop_;
}

void CropView::touchesMoved(const std::set<Touch*>& touches, const Event&) {
    if (!finger_ || !touches.count(finger_)) return;
    Point p = finger_->locationInView(this);
    drag({p.x - downAt_.x, p.y - downAt_.y});
}

void CropView::touchesEnded(const std::set<Touch*>& touches, const Event& event) {
    // The lifting position is applied while finger_ is still set, since touchesMoved ignores
    // touches once it is null.
    touchesMoved(touches, event);
    if (finger_ && touches.count(finger_)) finger_ = nullptr;
}

void CropView::touchesCancelled(const std::set<Touch*>& touches, const Event&) {
    // The rectangle stays where the last move put it; it does not go back to cropAtDown_.
    if (finger_ && touches.count(finger_)) finger_ = nullptr;
}

// Drawing: the image, the parts outside the rectangle darkened, the rectangle with thirds and corner marks.

ImagePtr CropView::preview(Size pixels) const {
    int w = std::max(1, int(std::lround(pixels.width))), h = std::max(1, int(std::lround(pixels.height)));
    // An image at most twice the drawn size each way is drawn directly. 3000 x 2000 pixels shown
    // at 600 x 400 exceed 1200 x 800, so a 600 x 400 copy is made and kept until the drawn size
    // changes. If resizing fails, the full image is drawn. The caller must have checked image_.
    if (image_->pixelWidth() <= w * 2 && image_->pixelHeight() <= h * 2) return image_;
    if (!preview_ || preview_->pixelWidth() != w || preview_->pixelHeight() != h) preview_ = resizeImage(*image_, w, h);
    return preview_ ? preview_ : image_;
}

void CropView::draw(Canvas& canvas, const Rect&) {
    Rect r = imageRect();
    if (!image_ || r.isEmpty()) return;
    canvas.drawImage(preview({r.width() * canvas.scale(), r.height() * canvas.scale()}), r);
    Rect c = cropRect();
    // One even-odd path, so the shade has no seams at the rectangle's corners.
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
    cairo_rectangle(cr, c.minX(), c.minY(), c.width(), c.height());
    // The crop lies inside the image, so its area is covered twice and stays unfilled, while the
    // area around it is covered once and is darkened.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    const Color line{1, 1, 1, 0.5f};
    for (int i = 1; i <= 2; ++i) {
        canvas.fillRect({c.minX() + c.width() * i / 3 - 0.25, c.minY(), 0.5, c.height()}, line);
        canvas.fillRect({c.minX(), c.minY() + c.height() * i / 3 - 0.25, c.width(), 0.5}, line);
    }
    // The frame and its corner marks stand outside the rectangle: everything inside them, to the very edge, is
    // what the crop keeps, and nothing it keeps is hidden under them.
    canvas.strokeRect(c.insetBy(-1, -1), Color::white(), 1);
    // Each mark is 3 points thick and reaches up to 12 points along the side plus its own
    // thickness round the corner. A 30-point side gives 10 + 3 = 13, so marks on short sides don't
    // meet.
    const double t = 3, m = std::min({12.0, c.width() / 3, c.height() / 3}) + t;
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 picks right over left and bit 1 bottom over top, so 0 to 3 visit the four corners.
        const bool right = corner & 1, bottom = corner & 2;
        canvas.fillRect({right ? c.maxX() + t - m : c.minX() - t, bottom ? c.maxY() : c.minY() - t, m, t}, Color::white());
        canvas.fillRect({right ? c.maxX() : c.minX() - t, bottom ? c.maxY() + t - m : c.minY() - t, t, m}, Color::white());
    }
}

}  // namespace vl
