/*
 * Holds the stored catalogue of shader texts against the readable .glsl files, then runs the
 * shared functions on the GPU. A file loses its first line, has its includes expanded, and the
 * result is compared with the catalogue entry, decoded as its form requires. The scan covers both
 * directions, so a file without an entry fails as well as an entry without a file. The GL tests
 * put the stored "intro" text in front of a small body, draw one pixel and compare it with the
 * same formula worked out in doubles.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/GLTexture.h"
#include "engine/MultiProgram.h"
#include "engine/ShaderTexts.h"
#include "tools/shadercat/ShaderSource.h"
#include "platform/base/Paths.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

// Keeps its trailing slash, because file names and "include" are appended to it directly.
const std::string shaderFolder = std::string(VISTELUNE_SOURCE_DIR) + "/effects/shaders/";

// The prologue's twins: the same text as "intro", which has the one file.
const std::set<std::string> prologueTwins = {"introtinta", "introb"};

// A second statement of each text's form, kept apart from the files and the catalogue, so changing
// a form in both of those still fails until the name is moved here. A name in neither set is
// expected to be enciphered.
ShaderTextForm expectedForm(std::string_view name) {
    static const std::set<std::string_view> plain = {"intro",  "introtinta", "intropastel", "introwhite", "introb",
                                                     "blend0", "blend1",     "blend2",      "blend3",     "blend4",
                                                     "mgradient", "warp",    "flip",        "nothing"};
    static const std::set<std::string_view> base64 = {"white", "sketch", "glass"};
    if (plain.count(name)) return ShaderTextForm::Plain;
    if (base64.count(name)) return ShaderTextForm::Base64;
    return ShaderTextForm::Enciphered;
}

// Every readable file is in the catalogue in the form its name is stored in, which is the form the file's first
// line declares, and reads back exactly without that line (an enciphered text with the spaces that filled its
// last block).
TEST(ShaderTextsTest, EveryReadableTextReadsBackFromItsStoredForm) {
    // The iterator does not descend into folders, so texts under include/ are not expected to have
    // catalogue entries of their own.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(shaderFolder))
        if (entry.path().extension() == ".glsl") files.insert(entry.path().stem().string());
    ASSERT_TRUE(files.count("warp") && files.count("intro"));
    // The twins have no file to be found by the scan, yet they are catalogue entries; without them
    // the comparison of the two sets at the end would fail.
    files.insert(prologueTwins.begin(), prologueTwins.end());

    std::set<std::string> stored;
    for (const ShaderTextEntry& entry : shaderTexts()) {
        const std::string name(entry.name);
        stored.insert(name);
        std::string readable, source, missing;
        const std::string file = prologueTwins.count(name) ? "intro" : name;
        ASSERT_TRUE(paths::readFile(shaderFolder + file + ".glsl", readable)) << name;
        // The storage line must come off before the includes are expanded, or it would stay in
        // source and no stored text would match.
        shadercat::Storage storage;
        ASSERT_TRUE(shadercat::takeStorage(readable, storage)) << name;
        const ShaderTextForm declared = storage.form == "plain"    ? ShaderTextForm::Plain
                                        : storage.form == "base64" ? ShaderTextForm::Base64
                                                                   : ShaderTextForm::Enciphered;
        EXPECT_EQ(declared, entry.form) << name;
        ASSERT_TRUE(shadercat::expandIncludes(readable, shaderFolder + "include", source, missing)) << missing;
        EXPECT_EQ(entry.form, expectedForm(name)) << name;
        EXPECT_EQ(shaderText(name), entry.text);
        switch (entry.form) {
            case ShaderTextForm::Plain: EXPECT_EQ(entry.text, source) << name; break;
            case ShaderTextForm::Base64: EXPECT_EQ(MultiProgram::decode(entry.text), source) << name; break;
            case ShaderTextForm::Enciphered: {
                const std::string text = MultiProgram::decodex(entry.text);
                // The cipher works on 16-byte blocks: a source of 100 bytes decodes to 112, with
                // 12 spaces after it. A source that is already a multiple of 16 has nothing after
                // it, and the search for a non-space then finds npos too.
                EXPECT_EQ(text.size() % 16, 0u) << name;
                EXPECT_EQ(text.substr(0, source.size()), source) << name;
                EXPECT_EQ(text.find_first_not_of(' ', source.size()), std::string::npos) << name;
                // The subtraction is unsigned, so a decoded text shorter than its source wraps to
                // a huge number and fails here as well.
                EXPECT_LT(text.size() - source.size(), 16u) << name;
                // Readable GLSL filed as enciphered would show its main function.
                EXPECT_EQ(std::string_view(entry.text).find("void main"), std::string_view::npos) << name;
                break;
            }
        }
    }
    EXPECT_EQ(stored, files);
    EXPECT_TRUE(std::is_sorted(shaderTexts().begin(), shaderTexts().end(),
                               [](const ShaderTextEntry& a, const ShaderTextEntry& b) { return a.name < b.name; }));
    // An unknown name gives null, not an empty text, so callers can tell the two apart.
    EXPECT_EQ(shaderText("no_such_text"), nullptr);
    EXPECT_EQ(shaderText(""), nullptr);
}

TEST(ShaderTextsTest, ThePrologueTwinsAreOneText) {
    const std::string intro = shaderText("intro");
    for (const std::string& twin : prologueTwins) {
        // Stops before the comparison below, which would read through a null pointer.
        ASSERT_NE(shaderText(twin), nullptr) << twin;
        EXPECT_EQ(intro, shaderText(twin)) << twin;
    }
}

class PrologueTest : public test::GLTest {};

using Colour = std::array<double, 3>;

double mixd(double a, double b, double t) { return a * (1 - t) + b * t; }
// Both branches give b at a = 0.5, so the curve has no step there. Swapping the arguments turns it
// into hard light, which the cases below use.
double overlay(double a, double b) { return a < 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }

// Each shared function, joined with a body as the effects do, against the formula on the CPU for the picture colour
// c = (0.8, 0.3, 0.2) and the layer b = (0.3, 0.6, 0.9).
TEST_F(PrologueTest, SharedFunctionsComputeTheirFormulas) {
    // c is written as bytes over 255 because that is what the texture returns: green is 77 / 255 =
    // 0.302, not 0.3.
    const Colour c = {204 / 255.0, 77 / 255.0, 51 / 255.0}, b = {0.3, 0.6, 0.9};
    auto perChannel = [&](const std::function<double(double, double)>& f) {
        return Colour{f(c[0], b[0]), f(c[1], b[1]), f(c[2], b[2])};
    };
    struct Case { const char* expression; Colour expected; };
    const double grey = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
    const double l = 1.1 * (0.2125 * c[0] + 0.7154 * c[1] + 0.0721 * c[2]);
    // Brightness 1.1 first, then saturation as a mix with the luminance l, then contrast as a mix
    // with mid-grey. A contrast of 1.2 pushes past the colour, away from 0.5: red goes 0.88,
    // 0.660, 0.692.
    auto csb = [&](double x) { return mixd(0.5, mixd(l, x * 1.1, 0.5), 1.2); };
    auto levels = [&](double x) {
        // Blue, 0.2, becomes 0.1 / 0.8 = 0.125, the gamma raises it to 0.25 and the output range
        // makes it 0.275. The max keeps a negative base out of pow.
        const double in = std::min(std::max(x - 0.1, 0.0) / 0.8, 1.0);
        return mixd(0.05, 0.95, std::pow(in, 1 / 1.5));
    };
    const Case cases[] = {
        {"Desaturate(c, 0.5).rgb", {mixd(c[0], grey, .5), mixd(c[1], grey, .5), mixd(c[2], grey, .5)}},
        {"ContrastSaturationBrightness(c, 1.1, 0.5, 1.2)", {csb(c[0]), csb(c[1]), csb(c[2])}},
        {"Screen(c, b)", perChannel([](double x, double y) { return 1 - (1 - x) * (1 - y); })},
        {"Overlay(c, b)", perChannel(overlay)},
        {"SoftLight(c, b)", perChannel([](double x, double y) {
             // The layer's 0.3 takes the first branch, its 0.6 and 0.9 the second. Red gives 0.48
             // + 0.256 = 0.736.
             return y < 0.5 ? 2 * x * y + x * x * (1 - 2 * y) : std::sqrt(x) * (2 * y - 1) + 2 * x * (1 - y);
         })},
        {"HardLight(c, b)", perChannel([](double x, double y) { return overlay(y, x); })},
        {"BlendOpacity(c, b, Multiply, 0.25)", perChannel([](double x, double y) { return x * y * 0.25 + y * 0.75; })},
        {"BlendOpacity(c, b, Normal, 0.5)", b},
        {"LevelsControl(c, 0.1, 1.5, 0.9, 0.05, 0.95)", {levels(c[0]), levels(c[1]), levels(c[2])}},
    };
    // With a single texel, every coordinate and filter gives exactly c.
    auto picture = test::solidImage(1, 1, {204, 77, 51, 255});
    auto texture = GLTexture::textureWithImage(picture);
    for (const Case& k : cases) {
        // The body declares the c and b that the expressions name, but neither heroTexture nor
        // TextureCoord: those come from the prologue, which therefore has to stand first.
        const std::string body = std::string("void main(void) {\n vec3 c = texture2D(heroTexture, TextureCoord).rgb;\n"
                                             " vec3 b = vec3(0.3, 0.6, 0.9);\n gl_FragColor = vec4(") +
                                 k.expression + ", 1.0);\n}\n";
        MultiProgram program;
        program.loadWithShaderString(std::string(shaderText("intro")) + body);
        ASSERT_NE(program.programId(), 0u) << k.expression;
        test::OffscreenTarget target(1, 1);
        program.useProgram();
        test::drawTexturedQuad(program.programId(), texture->textureName(), 1, 1);
        // Clamped and rounded as an 8-bit target stores a colour; the tolerance of 1 takes up the
        // difference between shader precision and doubles.
        auto expected = test::solidImage(1, 1, {static_cast<uint8_t>(std::lround(std::clamp(k.expected[0], 0.0, 1.0) * 255)),
                                                static_cast<uint8_t>(std::lround(std::clamp(k.expected[1], 0.0, 1.0) * 255)),
                                                static_cast<uint8_t>(std::lround(std::clamp(k.expected[2], 0.0, 1.0) * 255)),
                                                255});
        EXPECT_TRUE(test::imagesNear(*expected, *target.read(), 1)) << k.expression;
    }
}

}  // namespace
}  // namespace vl
