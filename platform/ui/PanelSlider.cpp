/*
 * Grows a slider's touch area vertically and builds panel captions from two labels with the same
 * text, the white one added last so that it lies over its black shadow.
 */
#include "platform/ui/PanelSlider.h"

namespace vl {

// The negative inset enlarges the rectangle: bounds from y 0 to 20 take touches from -10 up to 30,
// with the width unchanged.
bool PanelSlider::pointInside(Point p, const Event*) const {
    return bounds().insetBy(0, -kTouchMargin).contains(p);
}

std::shared_ptr<Label> PanelSlider::captionLabel(const Color& primary, const Color& selected, double size) {
    auto label = Label::create();
    label->setFont(kCaptionFont, size);
    label->setBackgroundColor(Color::clear());
    label->setTextColor(primary);
    label->setHighlightedTextColor(selected);
    label->setUserInteractionEnabled(false);
    return label;
}

void PanelSlider::addCaption(View* view, const Rect& frame, const std::string& name, Point shadowOffset,
                             Point textOffset) {
    const Color colours[] = {Color::black(), Color::white()};
    const Point offsets[] = {shadowOffset, textOffset};
    for (int i = 0; i < 2; ++i) {
        auto label = captionLabel(colours[i], colours[i]);
        label->setTextAlignment(TextAlignment::Center);
        label->setText(name);
        label->setFrame({frame.minX() + offsets[i].x, frame.minY() + offsets[i].y, frame.width(), 60});
        view->addSubview(label);
    }
}

}  // namespace vl
