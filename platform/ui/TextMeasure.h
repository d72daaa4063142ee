#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace vl {

// The room text takes in a font when wrapped at spaces into lines at most constraint.width wide (a word wider
// than a line is broken between characters) and cut to the lines that fit in constraint.height (always the
// first): the widest kept line's advance width and the kept lines' height.
Size sizeOfWrappedText(const std::string& fontName, double fontSize, const std::string& text, Size constraint);

}  // namespace vl
