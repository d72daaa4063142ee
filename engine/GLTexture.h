#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl {

// An RGBA8 2D texture made from an image (its bottom row at t = 0, so it stands upright in GL) or tiled from a
// small image; linear filtering, clamped edges, no mipmaps. Owns its GL texture. Width and height are not kept.
class GLTexture {
public:
    static std::shared_ptr<GLTexture> textureWithImage(const ImagePtr& image);
    static std::shared_ptr<GLTexture> textureWithTile(const ImagePtr& image, float width, float height);
    // count textures of the image, its rows laid out once for all of them.
    static std::vector<std::shared_ptr<GLTexture>> texturesWithImage(const ImagePtr& image, int count);

    // The texture of the image at its size in points; a null image gives a 0 x 0 texture. An image flagged
    // DownMirrored at scale 1 already holds its rows as the texture does and is uploaded without a copy.
    explicit GLTexture(const ImagePtr& image);
    // width x height pixels (truncated) covered with copies of the image, starting at the bottom left, the
    // partial copies along the right and top edges; the image is not flipped, so t = 0 holds the area's top row.
    GLTexture(const ImagePtr& image, float width, float height);
    // Same as GLTexture(image): the size is not used.
    static std::shared_ptr<GLTexture> initWithTile2(const ImagePtr& image, float width, float height);

    ~GLTexture();
    GLTexture(const GLTexture&) = delete;
    GLTexture& operator=(const GLTexture&) = delete;

    // The largest side a texture may have on the current context (0 without one); main thread.
    static int maxTextureSize();

    // unit is the GL enumerant (GL_TEXTURE0 + n).
    void bindToTextureUnit(uint32_t unit) const;

    uint32_t textureName() const { return textureName_; }
    void setTextureName(uint32_t name) { textureName_ = name; }

private:
    GLTexture() = default;
    void upload(const uint8_t* rows, int width, int height);

    uint32_t textureName_ = 0;
};

}  // namespace vl
