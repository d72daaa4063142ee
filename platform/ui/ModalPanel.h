#pragma once

// The look shared by action sheets and alerts: the dimmed screen, the rounded panel and its buttons.

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace vl::modal {

constexpr double kButtonHeight = 44;
constexpr double kSpacing = 8;
constexpr double kFontSize = 17;

// A panel button showing title.
std::shared_ptr<Button> makeButton(const std::string& title);
// Dims the area, then draws the panel over it.
void drawPanel(Canvas& canvas, const Rect& area, const Rect& panel);

}  // namespace vl::modal
