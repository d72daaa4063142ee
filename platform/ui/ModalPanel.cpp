/*
 * Shared pieces for modal panels: buttons and centred text labels in one style, the dimmed
 * background with its rounded panel, and the height a wrapped text needs. Callers place the pieces
 * themselves.
 */
#include "platform/ui/ModalPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMeasure.h"

namespace vl::modal {

namespace {
const Color kDim{0, 0, 0, 0.45f};
const Color kPanel{0.14f, 0.15f, 0.16f, 0.97f};
const Color kButton{0.27f, 0.29f, 0.31f, 1};
const Color kTitle{0.95f, 0.95f, 0.95f, 1};
const Color kPressed{0.39f, 0.59f, 0.66f, 1};  // the blue-grey of highlighted states
}  // namespace

std::shared_ptr<Button> makeButton(const std::string& title) {
    auto button = Button::create({0, 0, 100, kButtonHeight});
    button->setTitle(title);
    button->setFont(Button::kDefaultFont, kFontSize);
    button->setTitleColor(kTitle);
    button->setTitleColor(kPressed, ControlStateHighlighted);
    button->setBackgroundColor(kButton);
    button->setName(title);
    return button;
}

void drawPanel(Canvas& canvas, const Rect& area, const Rect& panel) {
    // The dimming goes first so that the panel is painted over it.
    canvas.fillRect(area, kDim);
    cairo_t* cr = canvas.cairo();
    const double r = 10;
    cairo_save(cr);
    // Starts without a current point; otherwise the first arc would be joined to it by a line. The
    // arcs run clockwise from the top right corner, and cairo adds the straight sides between
    // them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, panel.maxX() - r, panel.minY() + r, r, -M_PI / 2, 0);
    cairo_arc(cr, panel.maxX() - r, panel.maxY() - r, r, 0, M_PI / 2);
    cairo_arc(cr, panel.minX() + r, panel.maxY() - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, panel.minX() + r, panel.minY() + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, kPanel.r, kPanel.g, kPanel.b, kPanel.a);
    cairo_fill(cr);
    cairo_restore(cr);
}

std::shared_ptr<Label> makeTextLabel(const std::string& text, double fontSize, const Color& color) {
    auto label = Label::create();
    label->setText(text);
    label->setFont(Button::kDefaultFont, fontSize);
    label->setTextColor(color);
    label->setTextAlignment(TextAlignment::Center);
    label->setNumberOfLines(0);
    label->setUserInteractionEnabled(false);
    return label;
}

// singleLine is the height of a one-line label, padding included. With singleLine 30 and a line
// height of 20 the padding is 10: a room of 100 leaves 90 for text, and text 40 high gives 50.
double textLabelHeight(const Label& label, double width, double room, double singleLine) {
    const double line = lineHeightOfFont(label.fontName(), label.fontSize());
    const double text = sizeOfWrappedText(label.fontName(), label.fontSize(), label.text(), {width, room - (singleLine - line)}).height;
    return std::max(singleLine, text + singleLine - line);
}

}  // namespace vl::modal
