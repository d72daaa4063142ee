#pragma once

// Shared helpers for tests that draw with real GL (Mesa, llvmpipe, no display).
// Independent of the engine, so engine tests can compare its results with plain GL.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl::test {

// Fixture: makes the process's shared GL context current and checks no GL error is left behind.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

using Rgba = std::array<uint8_t, 4>;

// An image of w x h pixels (scale 1) whose pixel (x, y), top row first, is pixel(x, y); premultiplied bytes.
ImagePtr makeImage(int w, int h, const std::function<Rgba(int x, int y)>& pixel);
// One colour everywhere.
ImagePtr solidImage(int w, int h, Rgba colour);

// Passes when both have the same size and every byte is within tolerance; names the first differing pixel.
::testing::AssertionResult imagesNear(const Image& expected, const Image& actual, int tolerance = 0);

// The bundle file name.type as text; "" when missing.
std::string bundleText(const std::string& name, const std::string& type);

// Compiles and links with "Position" at 0 and "TextureCoordIn" at 1; 0 on failure (the compiler's log is reported).
GLuint buildProgram(const std::string& vertexSource, const std::string& fragmentSource);
// The bundle's OruTextureShader + no_effect, linked once per process.
GLuint passThroughProgram();

// A texture of the image, bottom row first (t = 0 is the image's bottom row), linear, clamped.
GLuint uploadTexture(const Image& image);

// A frame buffer drawing into a w x h RGBA texture, cleared to transparent black on construction.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    void bind() const;  // binds the frame buffer and sets the viewport
    GLuint texture() const { return texture_; }
    GLuint framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    ImagePtr read() const;  // binds, then readFramebuffer

private:
    int width_, height_;
    GLuint texture_ = 0, framebuffer_ = 0;
};

// A frame buffer drawing into a w x h texture of 32-bit floats, cleared to transparent black and bound on
// construction, so a test sees the values a shader wrote before any rounding or clamping (NaN included).
class FloatTarget {
public:
    FloatTarget(int width, int height);
    ~FloatTarget();
    FloatTarget(const FloatTarget&) = delete;
    FloatTarget& operator=(const FloatTarget&) = delete;

    bool complete() const { return complete_; }  // false (and a test failure) when this GL has no float target
    std::vector<float> read() const;              // RGBA floats, top row first

private:
    int width_, height_;
    bool complete_ = false;
    GLuint texture_ = 0, framebuffer_ = 0;
};

// Pixels of the bound frame buffer from (0, 0), as an image with the top row first (GL's top row = last row read).
ImagePtr readFramebuffer(int width, int height);
// A texture's pixels, top row first, read through a frame buffer of its own; the caller's frame buffer stays bound.
ImagePtr readTexture(GLuint texture, int width, int height);

// Draws the unit quad (positions = texture coordinates, 0 to 1) scaled to width x height pixels under the engine's
// projection, with the program in use and "heroTexture" on unit 0. Blending as the engine's (one, one minus source
// alpha) when blend is true, else off. Leaves the caller's buffer bindings as they were.
void drawTexturedQuad(GLuint program, GLuint texture, int width, int height, bool blend = false);

}  // namespace vl::test
