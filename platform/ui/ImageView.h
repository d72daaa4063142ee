#pragma once

#include "platform/ui/View.h"

namespace vl {

enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

// Shows an image (stretchable or plain) in its bounds by content mode; it takes no touches by default.
class ImageView : public View {
public:
    explicit ImageView(const Rect& frame = {});
    explicit ImageView(StretchableImage image);
    static std::shared_ptr<ImageView> create(ImagePtr image) { return std::make_shared<ImageView>(StretchableImage(std::move(image))); }
    std::string className() const override { return "ImageView"; }

    ImagePtr image() const { return image_.image; }
    void setImage(StretchableImage image);
    void setHighlightedImage(ImagePtr image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    ContentMode contentMode() const { return mode_; }
    void setContentMode(ContentMode mode);

    // Where the image lands in the bounds under the content mode.
    Rect imageRect() const;
    void draw(Canvas& canvas, const Rect& rect) override;

private:
    StretchableImage image_;
    ImagePtr highlightedImage_;
    bool highlighted_ = false;
    ContentMode mode_ = ContentMode::ScaleToFill;
};

}  // namespace vl
