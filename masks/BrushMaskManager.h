#pragma once

#include <memory>

#include "engine/MaskLinks.h"
#include "platform/graphics/Image.h"

namespace vl {

class GLTexture;

// The painted mask of the current working image and the brush the renderer paints it with. The mask is a
// texture of the image's size, transparent when new; the brush is the white dab "ww.png" or the black one
// "bb.png". Until the first image size arrives there are no textures, and the renderer then neither paints
// nor composites through the brush. Textures are made on the main thread with the engine's context current.
class BrushMaskManager : public BrushMaskModel {
public:
    static constexpr float kDefaultSize = 150;

    BrushMaskManager() = default;
    ~BrushMaskManager() override;
    BrushMaskManager(const BrushMaskManager&) = delete;
    BrushMaskManager& operator=(const BrushMaskManager&) = delete;

    // A new working image of width x height pixels: a fresh transparent mask, size 150, the white brush.
    void initMask(float width, float height);
    // The same for the stored size. Without an image size of at least 1 x 1 both textures go.
    void reset();
    // From the slider's value v in 0..1: 50 at 0, 150 at 0.5, 250 at 1.
    void setSize(float v);
    void onUseWhite();
    void onUseBlack();

    // A fully transparent image of width x height pixels (whole numbers); null when either is below
    // 1 or the bitmap would be too large.
    static ImagePtr blackImage(float width, float height);

    float imageWidth() const { return imageWidth_; }
    float imageHeight() const { return imageHeight_; }
    float brushSize() const override { return brushSize_; }
    void setBrushSize(float size) { brushSize_ = size; }
    GLTexture* brushTexture() override { return brushTexture_.get(); }
    void setBrushTexture(std::shared_ptr<GLTexture> texture) { brushTexture_ = std::move(texture); }
    GLTexture* maskTexture() override { return maskTexture_.get(); }
    void setMaskTexture(std::shared_ptr<GLTexture> texture) { maskTexture_ = std::move(texture); }

private:
    void useBrush(const char* imageName);

    float imageWidth_ = 0;
    float imageHeight_ = 0;
    float brushSize_ = kDefaultSize;
    std::shared_ptr<GLTexture> brushTexture_;
    std::shared_ptr<GLTexture> maskTexture_;
};

}  // namespace vl
