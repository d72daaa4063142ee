#pragma once

#include <vector>

#include "platform/ui/View.h"

namespace vl {

// A bar with a background image (stretched over its bounds) and item views laid out left to right with
// even spacing when set through setItems; views added with addSubview keep their own frames.
class Toolbar : public View {
public:
    using View::View;
    std::string className() const override { return "Toolbar"; }

    void setBackgroundImage(StretchableImage image);
    const StretchableImage& backgroundImage() const { return background_; }
    void setItems(std::vector<ViewPtr> items);
    const std::vector<ViewPtr>& items() const { return items_; }

    void layoutSubviews() override;
    void draw(Canvas& canvas, const Rect& rect) override;

private:
    StretchableImage background_;
    std::vector<ViewPtr> items_;
};

}  // namespace vl
