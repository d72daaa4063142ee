/*
 * Supplies the preset tests with an input picture and with the unrounded output of a chosen
 * effect. A test opens the picture in the renderer and picks an effect and preset before the draw
 * here, which reads that state and returns floats. Those are then checked directly or turned into
 * a byte image for comparison.
 */
#include "PresetPictures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "AdjustPictures.h"
#include "engine/Effect.h"
#include "engine/GLTexture.h"
#include "platform/graphics/ImageResize.h"
#include "support/GLTestContext.h"

namespace vl::test {

std::vector<float> drawCurrentEffect(ES2Renderer& renderer) {
    Effect* effect = renderer.currentEffect();
    const int w = imageWidth, h = imageHeight;
    if (!effect || !effect->programId() || !renderer.bufferTexture() || !renderer.bufferSecondTexture()) {
        // Records a failure without ending the test, so callers get an empty vector and must check
        // its size.
        ADD_FAILURE() << "no effect program or no textures";
        return {};
    }
    FloatTarget target(w, h);
    if (!target.complete()) return {};
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, renderer.bufferSecondTexture()->textureName());
    // GL sets uniforms on the program in use, so this precedes them.
    effect->useProgram();
    effect->putValues();
    // A sampler uniform takes the unit number, here matching GL_TEXTURE1, not a texture name.
    effect->setUniform("curveTexture", 1);
    effect->setUniform("width", w);
    effect->setUniform("height", h);
    drawTexturedQuad(effect->programId(), renderer.bufferTexture()->textureName(), w, h);
    return target.read();
}

ImagePtr floatsToImage(const std::vector<float>& rgba, int width, int height) {
    return makeImage(width, height, [&](int x, int y) {
        const float* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        // Clamping first keeps values outside 0 to 1 from wrapping in the cast; 0.5 becomes 127.5
        // and rounds to 128.
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return Rgba{byte(p[0]), byte(p[1]), byte(p[2]), 255};
    });
}

ImagePtr photoWithSwatches(int width) {
    ImagePtr photo = coffeePhoto();
    if (!photo) return nullptr;
    const int height = photo->pixelHeight() * width / photo->pixelWidth();
    ImagePtr small = resizeImage(*photo, width, height);
    if (!small) return nullptr;
    static const Rgba swatches[] = {{0, 0, 0, 255},     {255, 255, 255, 255}, {255, 0, 0, 255},   {0, 255, 0, 255},
                                    {0, 0, 255, 255},   {0, 255, 255, 255},   {255, 0, 255, 255}, {255, 255, 0, 255},
                                    {128, 128, 128, 255}, {1, 1, 1, 255},     {254, 254, 254, 255}, {40, 20, 10, 255}};
    constexpr int count = sizeof swatches / sizeof swatches[0];
    const int rows = std::max(4, height / 8);
    return makeImage(width, height, [&](int x, int y) {
        // At width 96 each of the 12 swatches spans 8 pixels, and x = 95 gives 1140 / 96 = 11, the
        // last index.
        if (y >= height - rows) return swatches[x * count / width];
        const uint8_t* p = small->pixel(x, y);
        return Rgba{p[0], p[1], p[2], p[3]};
    });
}

}  // namespace vl::test
