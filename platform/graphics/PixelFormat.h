#pragma once

#include <cstddef>
#include <cstdint>

namespace vl::pixels {

// Cairo's ARGB32 is one native-endian 32-bit word a pixel (A in the top byte), premultiplied like our RGBA bytes,
// so the conversion only moves channels and is exact both ways.
void rgbaToARGB32(const uint8_t* rgba, uint32_t* argb, size_t count);
void argb32ToRGBA(const uint32_t* argb, uint8_t* rgba, size_t count);

// Straight <-> premultiplied RGBA in place. Unpremultiplying a premultiplied pixel and premultiplying it again
// gives the same bytes back.
void premultiply(uint8_t* rgba, size_t count);
void unpremultiply(uint8_t* rgba, size_t count);

// Whether every one of the RGBA pixels has an alpha of 255.
bool opaque(const uint8_t* rgba, size_t count);

}  // namespace vl::pixels
