/*
 * Draws a picture once through a catalogue shader offscreen and boils pictures down to numbers the
 * tests can compare. Both runners share drawAdjusted, which draws into the target already bound,
 * so the target is created first and read back last. A failed draw comes back as null or an empty
 * vector, which callers check before using the result. colourRow and colourAt convert between 0..1
 * colours and bytes, and measure takes its pixels through colourAt.
 */
#include "AdjustPictures.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/MultiProgram.h"
#include "engine/ShaderTexts.h"
#include "platform/graphics/ImageDecoder.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

// Builds the program, uploads the picture and draws it with the uniforms into the bound target.
bool drawAdjusted(const std::string& shader, const Image& image, const adjust::Uniforms& uniforms) {
    const char* stored = shaderText(shader);
    if (!stored) {
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and false is passed up.
        ADD_FAILURE() << "no catalogue text " << shader;
        return false;
    }
    MultiProgram program;
    program.loadWithShaderString(MultiProgram::decodex(stored));
    if (!program.programId()) {
        ADD_FAILURE() << shader << " does not build";
        return false;
    }
    program.useProgram();
    for (const auto& [name, value] : uniforms) {
        const int location = program.getUniformHandler(name);
        // GL silently ignores a write to location -1, so without this a misspelt name would look
        // like a slider that does nothing.
        if (location < 0) ADD_FAILURE() << shader << " has no uniform " << name;
        glUniform1f(location, static_cast<float>(value));
    }
    GLuint texture = uploadTexture(image);
    drawTexturedQuad(program.programId(), texture, image.pixelWidth(), image.pixelHeight());
    glDeleteTextures(1, &texture);
    return true;
}

}  // namespace

ImagePtr runAdjustShader(const std::string& shader, const Image& image, const adjust::Uniforms& uniforms) {
    OffscreenTarget target(image.pixelWidth(), image.pixelHeight());
    if (!drawAdjusted(shader, image, uniforms)) return nullptr;
    return target.read();
}

std::vector<float> runAdjustShaderFloat(const std::string& shader, const Image& image,
                                        const adjust::Uniforms& uniforms) {
    return drawFloat(image.pixelWidth(), image.pixelHeight(), [&] { return drawAdjusted(shader, image, uniforms); });
}

std::vector<float> drawFloat(int w, int h, const std::function<bool()>& draw) {
    FloatTarget target(w, h);
    // An incomplete target ends the call before draw() runs.
    if (!target.complete() || !draw()) return {};
    return target.read();
}

ImagePtr coffeePhoto() {
    // Decoded on the first call and shared afterwards; a failed decode is kept as well.
    static ImagePtr photo = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
    return photo;
}

ImagePtr colourRow(const std::vector<adjust::Rgb>& colours) {
    return makeImage(static_cast<int>(colours.size()), 1, [&](int x, int) {
        // Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128.
        auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        const adjust::Rgb& c = colours[x];
        return Rgba{byte(c.r), byte(c.g), byte(c.b), 255};
    });
}

adjust::Rgb colourAt(const Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

// Needs at least one pixel, because the sums are divided by the pixel count.
PictureStats measure(const Image& image) {
    PictureStats s;
    std::vector<double> lumas;
    lumas.reserve(static_cast<size_t>(image.pixelWidth()) * image.pixelHeight());
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x) {
            adjust::Rgb c = colourAt(image, x, y);
            double l = adjust::luma(c);
            lumas.push_back(l);
            s.luma += l;
            s.saturation += adjust::hsvSaturation(c);
            s.red += c.r;
            s.green += c.g;
            s.blue += c.b;
            if (l < 2 / 255.0 || l > 253 / 255.0) s.crushedOrBlown += 1;
        }
    const double n = static_cast<double>(lumas.size());
    s.luma /= n;
    s.saturation /= n;
    s.red /= n;
    s.green /= n;
    s.blue /= n;
    s.crushedOrBlown /= n;
    double sq = 0;
    // The spread needs the finished mean, hence a second pass over the stored lumas.
    for (double l : lumas) sq += (l - s.luma) * (l - s.luma);
    s.lumaSpread = std::sqrt(sq / n);
    std::sort(lumas.begin(), lumas.end());
    // With 1000 pixels these are entries 100 and 900 in ascending order.
    s.darkTenth = lumas[static_cast<size_t>(n * 0.1)];
    s.brightTenth = lumas[static_cast<size_t>(n * 0.9)];
    return s;
}

}  // namespace vl::test
