#pragma once

// The look shared by action sheets and alerts: the dimmed screen, the rounded panel and its buttons.

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace vl::modal {

constexpr double kButtonHeight = 44;
constexpr double kSpacing = 8;
constexpr double kFontSize = 17;

// A panel button showing title.
std::shared_ptr<Button> makeButton(const std::string& title);
// Dims the area, then draws the panel over it.
void drawPanel(Canvas& canvas, const Rect& area, const Rect& panel);
// A label of the panel's text, wrapped to the panel's width.
std::shared_ptr<Label> makeTextLabel(const std::string& text, double fontSize, const Color& color);
// The height a text label needs at `width`: `singleLine` for one line, a line more for each further line, as many
// lines as fit in `room` (one at least).
double textLabelHeight(const Label& label, double width, double room, double singleLine);

}  // namespace vl::modal
