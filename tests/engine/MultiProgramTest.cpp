/*
 * Loads MultiProgram from a bundle file, a plain text, a base64 text and an enciphered one, and
 * checks the pixels it draws, the uniforms it holds and the lines it logs. Pixel checks go through
 * the fixture's draw(), which runs the program over a red and a green pixel and reads the target
 * back. swapShader turns red into blue and leaves green, so the result tells which program ran.
 * The fixture gathers log lines for each test, which lets a test assert silence as well as a
 * message.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Base64.h"
#include "engine/GLTexture.h"
#include "engine/MultiProgram.h"
#include "engine/ShaderTexts.h"
#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Aes.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

using test::Rgba;

// A fragment shader that only the test uses: red and blue swapped, so a draw shows which program ran.
const char* swapShader =
    "precision highp float;\nvarying vec2 TextureCoord;\nuniform sampler2D heroTexture;\n"
    "void main() { gl_FragColor = texture2D(heroTexture, TextureCoord).bgra; }\n";

class MultiProgramTest : public test::GLTest {
protected:
    void SetUp() override {
        test::GLTest::SetUp();
        // The sink captures this fixture, so the former one is kept for TearDown to put back.
        previousSink_ = setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed: a later log line would otherwise be pushed
        // into a vector that is gone.
        setLogSink(previousSink_);
        // Done for all tests here, because one of them points the bundle at a temporary folder and
        // then deletes it.
        Bundle::overrideDirectory("");
        test::GLTest::TearDown();
    }

    // The program's output over a 2 x 1 picture (left red, right green), drawn 1:1.
    ImagePtr draw(MultiProgram& program) {
        auto picture = test::makeImage(2, 1, [](int x, int) { return x ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255}; });
        auto texture = GLTexture::textureWithImage(picture);
        test::OffscreenTarget target(2, 1);
        // Comes before putValues, since glUniform calls act on the program in use.
        program.useProgram();
        program.putValues();
        test::drawTexturedQuad(program.programId(), texture->textureName(), 2, 1);
        return target.read();
    }

    std::vector<std::string> lines_;
    LogSink previousSink_;
};

const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// The expected 2 x 1 picture, in the same left and right order as the one draw() feeds in.
ImagePtr pair(Rgba left, Rgba right) {
    return test::makeImage(2, 1, [&](int x, int) { return x ? right : left; });
}

TEST_F(MultiProgramTest, LoadsFromABundleFileAndPassesThrough) {
    MultiProgram program;
    EXPECT_EQ(program.getTotalPasses(), 1.0f);
    program.loadWithShaderName("no_effect");
    ASSERT_NE(program.programId(), 0u);
    EXPECT_TRUE(test::imagesNear(*pair(red, green), *draw(program)));
    EXPECT_TRUE(lines_.empty());
}

// The test sets no mode on flip: GL starts uniforms at zero when a program is linked, which
// selects the mirror. warp is only loaded and linked here, not drawn.
TEST_F(MultiProgramTest, LoadsThePlainBuiltInTexts) {
    MultiProgram flip;
    flip.loadWithShaderString(shaderText("flip"));
    ASSERT_NE(flip.programId(), 0u);
    // mode 0: left-right mirror.
    EXPECT_TRUE(test::imagesNear(*pair(green, red), *draw(flip)));

    for (const char* name : {"warp", "nothing"}) {
        MultiProgram program;
        program.loadWithShaderString(shaderText(name));
        EXPECT_NE(program.programId(), 0u) << name;
    }
    MultiProgram crop;
    crop.loadWithShaderString(shaderText("nothing"));
    // The result does not depend on the picture: both pixels come out black with alpha 26, give or
    // take 1 for rounding.
    EXPECT_TRUE(test::imagesNear(*pair({0, 0, 0, 26}, {0, 0, 0, 26}), *draw(crop), 1));
}

TEST_F(MultiProgramTest, LoadsABase64Text) {
    const std::string encoded = Base64::encode(reinterpret_cast<const uint8_t*>(swapShader), std::strlen(swapShader));
    EXPECT_EQ(MultiProgram::decode(encoded.c_str()), swapShader);
    MultiProgram program;
    program.loadWithShaderString(MultiProgram::decode(encoded.c_str()));
    ASSERT_NE(program.programId(), 0u);
    EXPECT_TRUE(test::imagesNear(*pair(blue, green), *draw(program)));
    // Three characters are no whole base64 group of four; such a text decodes to an empty string,
    // as a null pointer does.
    EXPECT_EQ(MultiProgram::decode("abc"), "");
    EXPECT_EQ(MultiProgram::decode(nullptr), "");
}

TEST_F(MultiProgramTest, LoadsAnEncipheredTextUnderThePassphraseSetting) {
    std::string padded = swapShader;
    // AES works on 16-byte blocks, so the text is filled up to a multiple of 16. A length of 35
    // leaves 3 over and gets 13 spaces, making 48; the outer % 16 turns a fill of 16 into 0 when
    // the length already fits. Trailing spaces mean nothing to the GLSL compiler.
    padded.append((16 - padded.size() % 16) % 16, ' ');
    auto sealed = Aes::encrypt(Settings::string("shaderPassphrase"), reinterpret_cast<const uint8_t*>(padded.data()),
                               padded.size());
    ASSERT_TRUE(sealed);
    const std::string stored = Base64::encode(*sealed);
    // decodex is given the text alone, so this holds only if it deciphers with the same passphrase
    // as the setting read above.
    EXPECT_EQ(MultiProgram::decodex(stored.c_str()), padded);  // the filling spaces stay
    MultiProgram program;
    program.loadWithShaderString(MultiProgram::decodex(stored.c_str()));
    ASSERT_NE(program.programId(), 0u);
    EXPECT_TRUE(test::imagesNear(*pair(blue, green), *draw(program)));
}

TEST_F(MultiProgramTest, MissingVertexShaderIsLoggedOnEveryLoad) {
    const std::string bundle = testing::TempDir() + "vl_bundle_without_vsh";
    std::filesystem::create_directories(bundle);
    // The folder gets the fragment shader alone, so the missing vertex shader is what stops the
    // load. The temporary stream closes at the end of the statement, before anything reads the
    // file.
    std::ofstream(bundle + "/no_effect.fsh") << test::bundleText("no_effect", "fsh");
    Bundle::overrideDirectory(bundle);

    MultiProgram program;
    program.loadWithShaderName("no_effect");
    EXPECT_EQ(program.programId(), 0u);
    // Needs no fragment file, yet fails on the vertex shader again. Two equal lines show that the
    // second load tried anew.
    program.loadWithShaderString(swapShader);
    EXPECT_EQ(program.programId(), 0u);
    EXPECT_EQ(lines_, (std::vector<std::string>{"Failed to load vertex shader", "Failed to load vertex shader"}));
    std::filesystem::remove_all(bundle);
}

// No file, no text and a text that does not compile all end in the same state: ids of 0 and
// uniform locations of -1, which GL ignores when set. Unlike a missing vertex shader, none of them
// is logged.
TEST_F(MultiProgramTest, FailuresLeaveProgramZeroAndLogNothing) {
    MultiProgram missingFile, nullText, badText;
    missingFile.loadWithShaderName("no_such_shader");
    nullText.loadWithShaderString(static_cast<const char*>(nullptr));
    badText.loadWithShaderString("this is not GLSL");
    for (MultiProgram* p : {&missingFile, &nullText, &badText}) {
        EXPECT_EQ(p->programId(), 0u);
        EXPECT_EQ(p->fragmentShaderId(), 0u);
        EXPECT_EQ(p->getUniformHandler("width"), -1);
        p->useProgram();
        p->putValues();  // no program, no uniform: nothing happens, no GL error
    }
    EXPECT_TRUE(lines_.empty());
}

TEST_F(MultiProgramTest, PutValuesSendsTheImageSizeWhereTheProgramHasIt) {
    MultiProgram sized, plain;
    sized.loadWithShaderString(
        "precision highp float; uniform float width; uniform float height;\n"
        "void main() { gl_FragColor = vec4(width, height, 0.0, 1.0) / 1000.0; }\n");
    ASSERT_NE(sized.programId(), 0u);
    sized.setDefaults(640, 480);
    sized.useProgram();
    sized.putValues();
    GLfloat width = 0, height = 0;
    // Read from the program object instead of a drawn pixel, so the values are compared exactly,
    // without rounding to 8 bits.
    glGetUniformfv(sized.programId(), sized.getUniformHandler("width"), &width);
    glGetUniformfv(sized.programId(), sized.getUniformHandler("height"), &height);
    EXPECT_EQ(width, 640.0f);
    EXPECT_EQ(height, 480.0f);
    plain.loadWithShaderName("no_effect");  // declares neither
    plain.useProgram();
    plain.putValues();
    sized.setCurrentPass(3);
    EXPECT_EQ(sized.currentPass(), 3);
}

// A text compiled once is reused: reloading after destroyShader, or in another object, gets the same shader, and
// destroying one program leaves the others drawing.
TEST_F(MultiProgramTest, CompiledShadersAreSharedAndOutliveDestroyShader) {
    MultiProgram a, b;
    a.loadWithShaderString(swapShader);
    b.loadWithShaderString(swapShader);
    ASSERT_NE(a.programId(), 0u);
    EXPECT_EQ(a.fragmentShaderId(), b.fragmentShaderId());
    EXPECT_EQ(a.vertexShaderId(), b.vertexShaderId());
    // The programs stay separate although their shaders are shared, because uniform values belong
    // to the program.
    EXPECT_NE(a.programId(), b.programId());

    const uint32_t oldProgram = a.programId(), shader = a.fragmentShaderId();
    a.destroyShader();
    // The test has not made this program current; GL would put off deleting one that is in use.
    EXPECT_FALSE(glIsProgram(oldProgram));
    EXPECT_EQ(a.programId(), 0u);
    EXPECT_EQ(a.fragmentShaderId(), 0u);
    a.destroyShader();  // nothing left to delete
    EXPECT_TRUE(glIsShader(shader));
    EXPECT_TRUE(test::imagesNear(*pair(blue, green), *draw(b)));

    a.loadWithShaderString(swapShader);
    // The same id again means the shader was found, not compiled a second time.
    EXPECT_EQ(a.fragmentShaderId(), shader);
    EXPECT_TRUE(test::imagesNear(*pair(blue, green), *draw(a)));
}

// One setter for every uniform: a number goes out as the uniform's own type, a matrix as a matrix; a name the
// program lacks is logged once per linked program unless the engine's uniforms may leave it out.
TEST_F(MultiProgramTest, SetUniformSendsByTheUniformsTypeAndLogsAMissingNameOncePerLink) {
    // The output depends on all three uniforms. A GLSL compiler may drop one that has no effect,
    // and its location would then be -1.
    const char* text =
        "precision highp float; varying vec2 TextureCoord; uniform sampler2D heroTexture; uniform float size;\n"
        "uniform mat4 shape;\n"
        "void main() { gl_FragColor = shape * texture2D(heroTexture, TextureCoord) * size; }\n";
    MultiProgram program;
    program.loadWithShaderString(text);
    ASSERT_NE(program.programId(), 0u);
    program.useProgram();
    program.setUniform("size", 3);  // an int, sent as the float the shader declares
    program.setUniform("heroTexture", 2.0);  // a sampler takes its unit as an int
    const mat4 shape = mat4::Scale(2, 3, 4);
    program.setUniform("shape", shape);
    GLfloat size = 0, matrix[16] = {};
    GLint unit = -1;
    glGetUniformfv(program.programId(), program.getUniformHandler("size"), &size);
    glGetUniformiv(program.programId(), program.getUniformHandler("heroTexture"), &unit);
    glGetUniformfv(program.programId(), program.getUniformHandler("shape"), matrix);
    EXPECT_EQ(size, 3.0f);
    EXPECT_EQ(unit, 2);
    // All 16 floats arrive in the order of Pointer(), so the matrix is sent untransposed.
    EXPECT_TRUE(std::equal(matrix, matrix + 16, shape.Pointer()));

    // Misspelt on purpose and set twice, for one line in the log. The matrix sent to the float
    // "size" below gets a line of its own.
    program.setUniform("sise", 1);
    program.setUniform("sise", 2);
    program.setUniform("size", shape);
    program.setUniform("curveTexture", 1);  // the engine's: any program may leave it out
    program.setUniform("opacity", 0.5);
    EXPECT_EQ(lines_, (std::vector<std::string>{"Shader program a shader text: uniform \"sise\" is not in the program",
                                                "Shader program a shader text: uniform \"size\" is not a 4 x 4 matrix"}));

    lines_.clear();
    program.destroyShader();
    program.setUniform("sise", 1);  // no program: nothing to set, nothing to say
    // A built-in text is logged under its name, where a text passed in directly is "a shader
    // text". The new link also starts the once-only logging afresh: "sise" was already reported
    // for the earlier program.
    program.loadWithBuiltInText("flip");
    program.useProgram();
    program.setUniform("sise", 1);
    program.setUniform("sise", 1);
    EXPECT_EQ(lines_, std::vector<std::string>{"Shader program flip: uniform \"sise\" is not in the program"});
    // A setter of the wrong type would have left GL_INVALID_OPERATION behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glUseProgram(0);
}

// The locations are fixed numbers, not whatever the linker picks, so vertex arrays set up for 0
// and 1 fit any program loaded this way. An unknown name gives -1.
TEST_F(MultiProgramTest, AttributesAreBoundToTheEngineLocations) {
    MultiProgram program;
    program.loadWithShaderName("no_effect");
    EXPECT_EQ(program.getAttributeHandler("Position"), 0);
    EXPECT_EQ(program.getAttributeHandler("TextureCoordIn"), 1);
    EXPECT_EQ(program.getAttributeHandler("Nothing"), -1);
}

}  // namespace
}  // namespace vl
