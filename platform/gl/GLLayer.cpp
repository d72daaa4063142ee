/*
 * Gives a GL render buffer the layer's pixel size and turns finished frames into images.
 * allocateStorage() remembers the size it obtained and present() reads back exactly that size, so
 * new bounds or a new scale change the frame's dimensions only after storage is allocated again.
 */
#include "platform/gl/GLLayer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

#include "platform/base/Log.h"

namespace vl {

// The cast drops fractions: 10.5 points at scale 1.5 are 15.75, so 15 pixels.
int GLLayer::pixelWidth() const { return static_cast<int>(bounds_.width * contentsScale_); }
int GLLayer::pixelHeight() const { return static_cast<int>(bounds_.height * contentsScale_); }

bool GLLayer::allocateStorage() {
    const int w = pixelWidth(), h = pixelHeight();
    if (w <= 0 || h <= 0) {
        logLine("GL layer: no storage for an empty layer");
        return false;
    }
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, w, h);
    if (glGetError() != GL_NO_ERROR) {
        logLine("GL layer: render buffer storage of " + std::to_string(w) + " x " + std::to_string(h) + " failed");
        return false;
    }
    storageWidth_ = w;
    storageHeight_ = h;
    return true;
}

bool GLLayer::present() {
    const int w = storageWidth_, h = storageHeight_;
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> bottomFirst(static_cast<size_t>(w) * h * 4);
    // Rows of 4-byte pixels are already multiples of 4, so this alignment adds no padding and the
    // buffer size holds; with 8, a row 3 pixels wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    // GL's rows run bottom first; the image's top first. The bytes are already premultiplied.
    std::vector<uint8_t> topFirst(bottomFirst.size());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&topFirst[y * row], &bottomFirst[(h - 1 - y) * row], row);
    ImagePtr image = Image::create(w, h, std::move(topFirst), contentsScale_);
    if (!image) return false;
    contents_ = std::move(image);
    // The new frame is stored first, so a callback that asks for contents() gets the same image.
    if (onPresent_) onPresent_(contents_);
    return true;
}

}  // namespace vl
