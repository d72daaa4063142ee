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
        for (int c = 0; c < 3; ++c) rgba[c] = uint8_t((rgba[c] * a + 127) / 255);
    }
}

void unpremultiply(uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        unsigned a = rgba[3];
        if (a == 255) continue;
        if (a == 0) {
            rgba[0] = rgba[1] = rgba[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            unsigned v = (rgba[c] * 255u + a / 2) / a;
            rgba[c] = uint8_t(v > 255 ? 255 : v);
        }
    }
}

}  // namespace vl::pixels
