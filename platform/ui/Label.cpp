/*
 * Holds a label's text and style and draws it, wrapping when more than one line is allowed. Each
 * setter stores its value and asks for a redraw; lines are wrapped afresh on each draw, so no
 * layout has to be kept up to date.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/TextMeasure.h"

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

void Label::setNumberOfLines(int lines) {
    numberOfLines_ = std::max(0, lines);
    setNeedsDisplay();
}

void Label::draw(Canvas& canvas, const Rect& rect) {
    if (text_.empty()) return;
    const Color& c = highlighted_ && hasHighlightedColor_ ? highlightedColor_ : color_;
    if (numberOfLines_ == 1) return canvas.drawText(text_, fontName_, fontSize_, rect, alignment_, c);
    std::vector<std::string> lines = wrapText(fontName_, fontSize_, text_, rect.width());
    // The clamp below needs an upper bound of at least 1.
    if (lines.empty()) return;
    const double lineHeight = lineHeightOfFont(fontName_, fontSize_);
    // Only whole lines count, but at least one is drawn: a height of 50 with lines of 20 holds 2,
    // and a height of 10 still gives 1.
    size_t kept = std::clamp<size_t>(static_cast<size_t>(rect.height() / lineHeight), 1, lines.size());
    if (numberOfLines_ > 0) kept = std::min(kept, static_cast<size_t>(numberOfLines_));
    // Centres the kept lines as a block: 2 lines of 20 around a middle of 50 start at 30.
    const double top = rect.midY() - kept * lineHeight / 2;
    for (size_t i = 0; i < kept; ++i)
        canvas.drawText(lines[i], fontName_, fontSize_, {rect.minX(), top + i * lineHeight, rect.width(), lineHeight},
                        alignment_, c);
}

}  // namespace vl
