#include "masks/BrushMaskManager.h"

#include <vector>

#include "engine/GLTexture.h"
#include "platform/base/Log.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/ui/ImageCache.h"

namespace vl {

BrushMaskManager::~BrushMaskManager() = default;

void BrushMaskManager::initMask(float width, float height) {
    imageWidth_ = width;
    imageHeight_ = height;
    reset();
}

void BrushMaskManager::reset() {
    brushSize_ = kDefaultSize;
    maskTexture_.reset();
    // Without a picture there are no textures, so nothing paints or masks through them.
    if (!(imageWidth_ >= 1.0f && imageHeight_ >= 1.0f)) {
        brushTexture_.reset();
        return;
    }
    if (ImagePtr clear = blackImage(imageWidth_, imageHeight_)) maskTexture_ = GLTexture::textureWithImage(clear);
    onUseWhite();
}

void BrushMaskManager::setSize(float v) { brushSize_ = 200.0f * (v + 0.25f); }

void BrushMaskManager::onUseWhite() { useBrush("ww.png"); }

void BrushMaskManager::onUseBlack() { useBrush("bb.png"); }

void BrushMaskManager::useBrush(const char* imageName) {
    brushTexture_.reset();
    // The dab is data for the shader: its pixels count, so it is taken at scale 1.
    brushTexture_ = GLTexture::textureWithImage(ImageCache::named(imageName));
}

ImagePtr BrushMaskManager::blackImage(float width, float height) {
    if (!(width >= 1.0f && height >= 1.0f)) return nullptr;
    if (!imageSizeAllowed(static_cast<int64_t>(width), static_cast<int64_t>(height))) {
        logLine("Brush mask: image size too large");
        return nullptr;
    }
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // One pixel per texel: the texture made from it has exactly w x h texels, all (0, 0, 0, 0).
    return Image::create(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0));
}

}  // namespace vl
