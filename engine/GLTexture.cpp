#include "engine/GLTexture.h"

#include "platform/graphics/BitmapContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vl {
namespace {

bool drawsOneToOne(const Image& image) {
    return image.orientation() == ImageOrientation::Up && image.scale() == 1.0;
}

// The image drawn into a w x h premultiplied bitmap (rows top first) at the rectangle (x, y, iw, ih) in pixels, y
// down. Over a zeroed bitmap, drawing premultiplied pixels 1:1 is a plain copy.
void copyInto(std::vector<uint8_t>& bitmap, int w, int h, const Image& image, int x, int y) {
    const int iw = image.pixelWidth(), ih = image.pixelHeight();
    const int x0 = std::max(0, x), x1 = std::min(w, x + iw);
    if (x1 <= x0) return;
    for (int row = 0; row < ih; ++row) {
        const int target = y + row;
        if (target < 0 || target >= h) continue;
        std::memcpy(&bitmap[(static_cast<size_t>(target) * w + x0) * 4], image.pixel(x0 - x, row),
                    static_cast<size_t>(x1 - x0) * 4);
    }
}

// Any other image (scaled, or with an orientation to apply) is drawn through a bitmap context.
void drawInto(std::vector<uint8_t>& bitmap, BitmapContext& context) {
    ImagePtr drawn = context.makeImage();
    if (drawn && drawn->pixels().size() == bitmap.size()) bitmap = drawn->pixels();
}

// The image at its size in points as a texture takes it, flipped vertically: the first row, which becomes t = 0,
// is the image's bottom row.
std::vector<uint8_t> textureRows(const ImagePtr& image, int& w, int& h) {
    w = image ? static_cast<int>(image->size().width) : 0;
    h = image ? static_cast<int>(image->size().height) : 0;
    if (w <= 0 || h <= 0) return {};
    if (drawsOneToOne(*image)) {
        std::vector<uint8_t> rows;  // every byte copied, none zeroed first
        rows.reserve(static_cast<size_t>(w) * h * 4);
        for (int row = h - 1; row >= 0; --row) rows.insert(rows.end(), image->pixel(0, row), image->pixel(w, row));
        return rows;
    }
    std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h * 4, 0);
    BitmapContext context(w, h);
    context.concatTransform({1, 0, 0, -1, 0, static_cast<double>(h)});
    context.drawImage(*image, Rect(0, 0, w, h));
    drawInto(bitmap, context);
    return bitmap;
}

}  // namespace

std::shared_ptr<GLTexture> GLTexture::textureWithImage(const ImagePtr& image) {
    return std::make_shared<GLTexture>(image);
}

std::shared_ptr<GLTexture> GLTexture::textureWithTile(const ImagePtr& image, float width, float height) {
    return std::make_shared<GLTexture>(image, width, height);
}

std::shared_ptr<GLTexture> GLTexture::initWithTile2(const ImagePtr& image, float /*width*/, float /*height*/) {
    return std::make_shared<GLTexture>(image);
}

int GLTexture::maxTextureSize() {
    static int size = 0;  // one context a run, so one answer
    if (size <= 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

GLTexture::GLTexture(const ImagePtr& image) {
    if (image && image->orientation() == ImageOrientation::DownMirrored && image->scale() == 1.0) {
        // Stored bottom row first, as the texture takes them: uploaded as they stand, with no copy.
        upload(image->pixels().data(), image->pixelWidth(), image->pixelHeight());
        return;
    }
    int w = 0, h = 0;
    const std::vector<uint8_t> rows = textureRows(image, w, h);
    upload(rows.data(), w, h);
}

std::vector<std::shared_ptr<GLTexture>> GLTexture::texturesWithImage(const ImagePtr& image, int count) {
    int w = 0, h = 0;
    const std::vector<uint8_t> rows = textureRows(image, w, h);
    std::vector<std::shared_ptr<GLTexture>> textures;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<GLTexture> texture(new GLTexture());
        texture->upload(rows.data(), w, h);
        textures.push_back(std::move(texture));
    }
    return textures;
}

GLTexture::GLTexture(const ImagePtr& image, float width, float height) {
    const int W = static_cast<int>(width), H = static_cast<int>(height);
    std::vector<uint8_t> bitmap(static_cast<size_t>(std::max(W, 0)) * std::max(H, 0) * 4, 0);
    if (image && W > 0 && H > 0) {
        const double tw = image->size().width, th = image->size().height;
        if (tw > 0 && th > 0) {
            const int lastColumn = static_cast<int>(std::floor((W - 1) / tw));
            const int lastRow = static_cast<int>(std::floor((H - 1) / th));
            const bool direct = drawsOneToOne(*image);
            std::unique_ptr<BitmapContext> context = direct ? nullptr : std::make_unique<BitmapContext>(W, H);
            for (int i = 0; i <= lastRow; ++i)
                for (int j = 0; j <= lastColumn; ++j) {
                    // Row i is counted from the bottom: its top edge, y down, is H - th (i + 1).
                    if (direct)
                        copyInto(bitmap, W, H, *image, static_cast<int>(tw * j), static_cast<int>(H - th * (i + 1)));
                    else
                        context->drawImage(*image, Rect(tw * j, H - th * (i + 1), tw, th));
                }
            if (context) drawInto(bitmap, *context);
        }
    }
    upload(bitmap.data(), std::max(W, 0), std::max(H, 0));
}

void GLTexture::upload(const uint8_t* rows, int width, int height) {
    glGenTextures(1, &textureName_);
    glBindTexture(GL_TEXTURE_2D, textureName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

GLTexture::~GLTexture() { glDeleteTextures(1, &textureName_); }

void GLTexture::bindToTextureUnit(uint32_t unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, textureName_);
}

}  // namespace vl
