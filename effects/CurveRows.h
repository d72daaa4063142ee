#pragma once

#include <algorithm>
#include <cstddef>

namespace vl {

// The curve-row colour effects tell their program which row of the curve image ("curveTexture") to read
// through the uniform "curveCoord"; the preset picks the row from a table. These keep a preset inside its
// table, so that no row text from elsewhere can read past one.

// The integer part of a mode, kept within the range of int.
inline int presetIndex(float mode) { return static_cast<int>(std::clamp(mode, -1e9f, 1e9f)); }

// A preset index as a row of a table of count entries.
inline size_t tableRow(int index, size_t count) {
    return static_cast<size_t>(std::clamp(index, 0, static_cast<int>(count) - 1));
}

}  // namespace vl
