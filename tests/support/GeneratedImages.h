#pragma once

// Pictures of any size written row by row, so a test can make a photo far larger than it could hold: each row
// comes from a function, and only one row is in memory at a time.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vl::test {

// Fills one row of straight (not premultiplied) RGBA, 4 bytes a pixel. For a palette PNG, byte 0 of each pixel
// is its palette index and the rest is ignored.
using RowFunction = std::function<void(int y, uint8_t* rgba)>;

struct PNGLayout {
    int colorType;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;  // 8, or 16 (each byte v written as v * 257)
    bool interlaced = false;
    std::vector<std::array<uint8_t, 4>> palette = {};  // RGBA entries for PNG_COLOR_TYPE_PALETTE
};

bool writePNG(const std::string& path, int width, int height, const PNGLayout& layout, const RowFunction& row);
// Baseline 4:2:0, as cameras write.
bool writeJPEG(const std::string& path, int width, int height, int quality, const RowFunction& row);

// The process's peak resident memory in bytes, and setting that peak back to what it holds now (false where the
// kernel cannot).
size_t peakResidentBytes();
bool resetPeakResident();

}  // namespace vl::test
