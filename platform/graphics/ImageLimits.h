#pragma once

#include <cstddef>
#include <cstdint>

namespace vl {

// The largest bitmap a decoder or resize will allocate, checked before any pixel memory is taken.
inline constexpr int64_t kMaxImagePixels = 100'000'000;

// The largest picture a file may declare: decoders reduce such a picture while they read it, so only the pixels
// they keep count against kMaxImagePixels.
inline constexpr int64_t kMaxDeclaredPixels = 1'000'000'000;

// The most working memory one decode may need besides its pixels (a progressive JPEG keeps all its coefficients).
inline constexpr size_t kMaxDecodeWorkingBytes = size_t(kMaxImagePixels) * 4;

// Image files above this are refused before reading.
inline constexpr uintmax_t kMaxImageFileBytes = 512ull * 1024 * 1024;

inline bool pixelCountWithin(int64_t width, int64_t height, int64_t cap) {
    return width > 0 && height > 0 && width <= cap && height <= cap && width * height <= cap;
}

inline bool imageSizeAllowed(int64_t width, int64_t height) {
    return pixelCountWithin(width, height, kMaxImagePixels);
}

inline bool declaredSizeAllowed(int64_t width, int64_t height) {
    return pixelCountWithin(width, height, kMaxDeclaredPixels);
}

}  // namespace vl
