#pragma once

#include <cstdint>

namespace vl {

// The largest bitmap a decoder or resize will allocate, checked before any pixel memory is taken.
inline constexpr int64_t kMaxImagePixels = 100'000'000;

inline bool imageSizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImagePixels && height <= kMaxImagePixels &&
           width * height <= kMaxImagePixels;
}

}  // namespace vl
