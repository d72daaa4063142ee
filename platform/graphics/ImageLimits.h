#pragma once

#include <cstdint>

namespace vl {

// The largest bitmap a decoder or resize will allocate, checked before any pixel memory is taken.
inline constexpr int64_t kMaxImagePixels = 100'000'000;

// Image files above this are refused before reading: no JPEG or PNG within the pixel cap needs more.
inline constexpr uintmax_t kMaxImageFileBytes = 512ull * 1024 * 1024;

inline bool imageSizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImagePixels && height <= kMaxImagePixels &&
           width * height <= kMaxImagePixels;
}

}  // namespace vl
