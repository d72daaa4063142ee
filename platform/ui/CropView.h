#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace vl {

// An image with a crop rectangle over it. The image is shown whole (aspect fit, 10 points from the edges,
// never larger than the size given); the rectangle starts as the whole image and stays inside it: a finger
// inside it moves it, one near an edge or a corner moves that edge or those two, down to a smallest size.
// croppedImage() is the part of the image under the rectangle at the image's full resolution.
class CropView : public View {
public:
    static constexpr double kMargin = 10;
    static constexpr double kGrab = 22;     // points around an edge that grab it
    static constexpr double kMinSize = 30;  // points, the smallest side (or the image's, if smaller)

    // image is taken upright (its orientation applied); maxSize is also the first frame's size.
    CropView(ImagePtr image, Size maxSize);
    static std::shared_ptr<CropView> create(ImagePtr image, Size maxSize) {
        return std::make_shared<CropView>(std::move(image), maxSize);
    }
    std::string className() const override { return "CropView"; }

    ImagePtr image() const { return image_; }
    // Where the image is drawn, in the view's bounds coordinates.
    Rect imageRect() const;
    // The crop rectangle in image pixels (origin top left) and where it shows in the view.
    Rect cropRectInImage() const { return crop_; }
    void setCropRectInImage(const Rect& rect);
    Rect cropRect() const;
    // Null without an image.
    ImagePtr croppedImage() const;

    void draw(Canvas& canvas, const Rect& rect) override;
    void touchesBegan(const std::set<Touch*>& touches, const Event& event) override;
    void touchesMoved(const std::set<Touch*>& touches, const Event& event) override;
    void touchesEnded(const std::set<Touch*>& touches, const Event& event) override;
    void touchesCancelled(const std::set<Touch*>& touches, const Event& event) override;

private:
    enum Edge : unsigned { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Move = 16 };
    double pixelsPerPoint() const;
    Size minimumSize() const;
    unsigned grabAt(Point p) const;
    void drag(Point delta);
    ImagePtr preview(Size pixels) const;

    ImagePtr image_;
    Size maxSize_;
    Rect crop_;
    Touch* finger_ = nullptr;
    unsigned grabbed_ = None;
    Point downAt_;
    Rect cropAtDown_;
    mutable ImagePtr preview_;  // the image at its drawn size
};

}  // namespace vl
