#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vl {

// Text wrapped at spaces into lines at most `width` wide in a font (a word wider than a line is broken between
// characters); no lines for empty text.
std::vector<std::string> wrapText(const std::string& fontName, double fontSize, const std::string& text, double width);
// The height of one line of text in a font.
double lineHeightOfFont(const std::string& fontName, double fontSize);

// The room text takes in a font when wrapped into lines at most constraint.width wide and cut to the lines that
// fit in constraint.height (always the first): the widest kept line's advance width and the kept lines' height.
Size sizeOfWrappedText(const std::string& fontName, double fontSize, const std::string& text, Size constraint);

}  // namespace vl
