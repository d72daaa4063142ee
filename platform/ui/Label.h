#pragma once

#include <string>

#include "platform/ui/View.h"

namespace vl {

// Text in a font file at a size, centred vertically: one line, or with numberOfLines other than 1 wrapped to
// the label's width, as many lines as the number allows (0: any) and its height holds. The highlighted colour
// shows while highlighted. The background is clear unless set.
class Label : public View {
public:
    using View::View;
    static std::shared_ptr<Label> create(const Rect& frame = {}) { return std::make_shared<Label>(frame); }
    std::string className() const override { return "Label"; }

    std::string text() const override { return text_; }
    void setText(const std::string& text);
    void setFont(const std::string& fontName, double size);
    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    Color textColor() const { return color_; }
    void setTextColor(const Color& c);
    Color highlightedTextColor() const { return highlightedColor_; }
    void setHighlightedTextColor(const Color& c);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);

    void draw(Canvas& canvas, const Rect& rect) override;

private:
    std::string text_;
    std::string fontName_ = "NeutraText-Demi";
    double fontSize_ = 17;
    Color color_ = Color::black();
    Color highlightedColor_ = Color::white();
    bool hasHighlightedColor_ = false;
    bool highlighted_ = false;
    TextAlignment alignment_ = TextAlignment::Left;
    int numberOfLines_ = 1;
};

}  // namespace vl
