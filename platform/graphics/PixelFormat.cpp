/*
 * Converts pixels between RGBA bytes and ARGB32 words and between straight and premultiplied
 * colour, and tests for full opacity. The loops keep no state and treat each pixel on its own; a
 * count of 0 changes nothing, and opaque then answers true.
 */
#include "platform/graphics/PixelFormat.h"

namespace vl::pixels {

void rgbaToARGB32(const uint8_t* rgba, uint32_t* argb, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        argb[i] = (uint32_t(rgba[3]) << 24) | (uint32_t(rgba[0]) << 16) | (uint32_t(rgba[1]) << 8) | rgba[2];
    }
}

void argb32ToRGBA(const uint32_t* argb, uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        uint32_t p = argb[i];
        rgba[0] = uint8_t(p >> 16);
        rgba[1] = uint8_t(p >> 8);
        rgba[2] = uint8_t(p);
        rgba[3] = uint8_t(p >> 24);
    }
}

void premultiply(uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        unsigned a = rgba[3];
        if (a == 255) continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        for (int c = 0; c < 3; ++c) rgba[c] = uint8_t((rgba[c] * a + 127) / 255);
    }
}

void unpremultiply(uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        unsigned a = rgba[3];
        if (a == 255) continue;
        // Fully transparent pixels have no colour to recover, and dividing by their alpha would be
        // a division by zero.
        if (a == 0) {
            rgba[0] = rgba[1] = rgba[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // 100 at alpha 128 gives 25564 / 128 = 199, which premultiplies back to 100. A colour
            // above its alpha would pass 255, so it is capped.
            unsigned v = (rgba[c] * 255u + a / 2) / a;
            rgba[c] = uint8_t(v > 255 ? 255 : v);
        }
    }
}

bool opaque(const uint8_t* rgba, size_t count) {
    // Eight pixels a step without an early exit, which the compiler vectorises; a photo is opaque throughout.
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        unsigned all = 255;
        // The AND stays 255 only while all eight alphas have every bit set.
        for (size_t k = 0; k < 8; ++k) all &= rgba[(i + k) * 4 + 3];
        if (all != 255) return false;
    }
    for (; i < count; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

}  // namespace vl::pixels
