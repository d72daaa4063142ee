/*
 * Builds small GL scenes and reads them back as pictures to compare with expected pixels. GL
 * counts rows from the bottom, so rows are reversed on upload and again on read-back, and a
 * picture drawn straight through keeps its way up. The usual path is buildProgram, uploadTexture,
 * a target, drawTexturedQuad, then the target's read. Everything acts on the current GL context,
 * and constructing a target leaves its frame buffer bound, which decides where the next draw
 * lands.
 */
#include "support/GLTestContext.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/base/Bundle.h"
#include "platform/base/Paths.h"
#include "platform/gl/GLContext.h"

namespace vl::test {

void GLTest::SetUp() {
    ASSERT_NE(GLContext::shared(), nullptr) << "no GL context on this machine";
    // Each call hands back one pending error, so the loop drains what earlier code left and
    // TearDown sees only errors raised after this point.
    while (glGetError() != GL_NO_ERROR) {
    }
}

void GLTest::TearDown() { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL error left by the test"; }

ImagePtr makeImage(int w, int h, const std::function<Rgba(int, int)>& pixel) {
    // Widening to size_t before multiplying keeps the byte count of a large picture from
    // overflowing int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = pixel(x, y);
            std::memcpy(&px[(static_cast<size_t>(y) * w + x) * 4], c.data(), 4);
        }
    return Image::create(w, h, std::move(px));
}

ImagePtr solidImage(int w, int h, Rgba colour) {
    return makeImage(w, h, [&](int, int) { return colour; });
}

::testing::AssertionResult imagesNear(const Image& expected, const Image& actual, int tolerance) {
    // The loops below run over expected's size, so a smaller actual would be read out of range
    // without this check.
    if (expected.pixelWidth() != actual.pixelWidth() || expected.pixelHeight() != actual.pixelHeight())
        return ::testing::AssertionFailure() << "size " << actual.pixelWidth() << " x " << actual.pixelHeight()
                                             << ", expected " << expected.pixelWidth() << " x "
                                             << expected.pixelHeight();
    for (int y = 0; y < expected.pixelHeight(); ++y)
        for (int x = 0; x < expected.pixelWidth(); ++x) {
            const uint8_t* e = expected.pixel(x, y);
            const uint8_t* a = actual.pixel(x, y);
            // A difference equal to the tolerance passes: 3 against 5 is 2 apart, accepted with
            // tolerance 2 and refused with 1.
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(e[c]) - int(a[c])) > tolerance)
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is (" << int(a[0]) << ", " << int(a[1]) << ", "
                           << int(a[2]) << ", " << int(a[3]) << "), expected (" << int(e[0]) << ", " << int(e[1])
                           << ", " << int(e[2]) << ", " << int(e[3]) << ")";
        }
    return ::testing::AssertionSuccess();
}

std::string bundleText(const std::string& name, const std::string& type) {
    std::string text;
    const std::string path = Bundle::pathForResource(name, type);
    if (path.empty() || !paths::readFile(path, text)) return {};
    return text;
}

namespace {
// Returns a shader the caller owns, or 0 after reporting a test failure; GL never uses 0 as a
// shader's name, so it can stand for failure.
GLuint compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        ADD_FAILURE() << "shader does not compile: " << log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GLuint buildProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    // Both sources are compiled before either result is tested, so one run reports the errors of
    // both.
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they are bound before glLinkProgram;
    // drawTexturedQuad feeds attributes 0 and 1 by number.
    glBindAttribLocation(program, 0, "Position");
    glBindAttribLocation(program, 1, "TextureCoordIn");
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        ADD_FAILURE() << "program does not link: " << log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint passThroughProgram() {
    // Built on the first call, so a context must be current by then; a failed build stays 0 for
    // the rest of the process.
    static GLuint program = buildProgram(bundleText("OruTextureShader", "vsh"), bundleText("no_effect", "fsh"));
    return program;
}

GLuint uploadTexture(const Image& image) {
    const int w = image.pixelWidth(), h = image.pixelHeight();
    std::vector<uint8_t> bottomFirst(image.pixels().size());
    // With h = 3, image rows 0, 1, 2 land in buffer rows 2, 1, 0. Destination rows are w * 4 bytes
    // apart, so the copy relies on image rows without padding.
    for (int y = 0; y < h; ++y)
        std::memcpy(&bottomFirst[static_cast<size_t>(h - 1 - y) * w * 4], image.pixel(0, y), image.bytesPerRow());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    // The caller owns the texture, which is still bound to the active unit.
    return texture;
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // There are no mipmaps, so GL's default minifying filter would leave the texture incomplete;
    // ES 2 also demands clamping when a size is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null data reserves storage with undefined contents, hence the clear at the end.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void OffscreenTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

ImagePtr OffscreenTarget::read() const {
    // The target stays bound after the read, so later draws go to it.
    bind();
    return readFramebuffer(width_, height_);
}

FloatTarget::FloatTarget(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Nearest filtering, since float textures need a separate extension for linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F_EXT, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // On failure the object still exists, but read() returns an empty vector, so a caller must
    // check complete() before indexing the values.
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_) ADD_FAILURE() << "no float render target on this GL";
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

FloatTarget::~FloatTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

std::vector<float> FloatTarget::read() const {
    std::vector<float> values;
    if (!complete_) return values;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    std::vector<float> bottomFirst(static_cast<size_t>(width_) * height_ * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_FLOAT, bottomFirst.data());
    values.resize(bottomFirst.size());
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) std::copy_n(&bottomFirst[(height_ - 1 - y) * row], row, &values[y * row]);
    return values;
}

ImagePtr readFramebuffer(int width, int height) {
    std::vector<uint8_t> bottomFirst(static_cast<size_t>(width) * height * 4);
    // RGBA bytes make each row a multiple of 4 long, so this alignment adds no padding and the
    // buffer size above is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    std::vector<uint8_t> topFirst(bottomFirst.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) std::memcpy(&topFirst[y * row], &bottomFirst[(height - 1 - y) * row], row);
    return Image::create(width, height, std::move(topFirst));
}

ImagePtr readTexture(GLuint texture, int width, int height) {
    // The size comes from the caller because ES 2 cannot query a texture's dimensions; the binding
    // is saved because the read needs a frame buffer of its own.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    ImagePtr image = readFramebuffer(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Deleting the frame buffer only detaches the texture, which remains the caller's.
    glDeleteFramebuffers(1, &fb);
    return image;
}

void drawTexturedQuad(GLuint program, GLuint texture, int width, int height, bool blend) {
    // Each vertex is x, y, s, t, in triangle strip order. The array is static because attribute
    // pointers 0 and 1 still refer to it after the return.
    static const GLfloat quad[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
    // Row-major, row vectors, uploaded untransposed: scale to the target, then map 0..size to -1..1.
    const GLfloat modelview[16] = {GLfloat(width), 0, 0, 0, 0, GLfloat(height), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // With width 200, x = 1 is first scaled to 200, then 200 * 0.01 - 1 = 1; x = 0 ends at -1.
    const GLfloat projection[16] = {GLfloat(2.0 / width), 0, 0, 0, 0, GLfloat(2.0 / height), 0, 0,
                                    0, 0, -1, 0, -1, -1, 0, 1};
    GLint arrayBuffer = 0, elementBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    // With no array buffer bound, glVertexAttribPointer takes quad as a memory address; with one
    // bound it would be read as an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    // glUniform calls act on the program in use, so this comes first. A uniform the program lacks
    // has location -1, which GL ignores without an error.
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "Modelview"), 1, GL_FALSE, modelview);
    glUniformMatrix4fv(glGetUniformLocation(program, "Projection"), 1, GL_FALSE, projection);
    glUniform1i(glGetUniformLocation(program, "heroTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (blend) {
        glEnable(GL_BLEND);
        // The source factor is one because the colours are already multiplied by alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad + 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Only the buffer bindings are put back; the program, blend state, texture binding and enabled
    // attributes stay as set here.
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
}

}  // namespace vl::test
