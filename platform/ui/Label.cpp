#include "platform/ui/Label.h"

namespace vl {

void Label::setText(const std::string& text) {
    text_ = text;
    setNeedsDisplay();
}

void Label::setFont(const std::string& fontName, double size) {
    fontName_ = fontName;
    fontSize_ = size;
    setNeedsDisplay();
}

void Label::setTextColor(const Color& c) {
    color_ = c;
    setNeedsDisplay();
}

void Label::setHighlightedTextColor(const Color& c) {
    highlightedColor_ = c;
    hasHighlightedColor_ = true;
    setNeedsDisplay();
}

void Label::setHighlighted(bool on) {
    highlighted_ = on;
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment a) {
    alignment_ = a;
    setNeedsDisplay();
}

void Label::draw(Canvas& canvas, const Rect& rect) {
    if (text_.empty()) return;
    const Color& c = highlighted_ && hasHighlightedColor_ ? highlightedColor_ : color_;
    canvas.drawText(text_, fontName_, fontSize_, rect, alignment_, c);
}

}  // namespace vl
