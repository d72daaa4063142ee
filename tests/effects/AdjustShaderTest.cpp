// The eight slider-adjustment shaders of the catalogue, drawn with real GL over a real photo and synthetic
// colours, judged by what their captions promise and against the double-precision models.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AdjustPictures.h"
#include "support/AdjustModels.h"
#include "support/GLTestContext.h"

namespace vl::test {
namespace {

using adjust::Rgb;
using adjust::Uniforms;

// A shader with its slider uniforms. Their order matters: modelSettings gives the i-th name the
// i-th mixed value, and the range test ties it to bit i of its corner number.
struct ShaderUniforms {
    std::string shader;
    std::vector<std::string> uniforms;
};

// The black-and-white test picks xbwcolor as entry 6, so a row added above it shifts that index.
// No row may have more than three uniforms, the number of mixed values in modelSettings.
const std::vector<ShaderUniforms> kShaders = {
    {"xvibrance", {"vibrance", "gamma", "saturation"}}, {"xsaturate", {"bright", "dark", "gamma"}},
    {"xchannels", {"red", "green", "blue"}},            {"xexposure", {"brightness", "contrast", "exposure"}},
    {"xxenhancer", {"boost", "bright"}},                {"xtinter", {"red", "green", "blue"}},
    {"xbwcolor", {"red", "green", "blue"}},             {"drago", {"red", "blue", "green"}},
};

// Sends each zero explicitly instead of leaving the uniform out, so the run also checks that the
// shader has a uniform of every listed name.
Uniforms zeros(const ShaderUniforms& s) {
    Uniforms u;
    for (const auto& name : s.uniforms) u[name] = 0;
    return u;
}

std::string describe(const Uniforms& u) {
    std::string text;
    for (const auto& [name, value] : u) text += name + "=" + std::to_string(value) + " ";
    return text;
}

class AdjustShaderTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        photo = coffeePhoto();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may
        // dereference the photo without checking it again.
        ASSERT_NE(photo, nullptr) << "coffee.png does not decode";
    }
    ImagePtr photo;
};

TEST_F(AdjustShaderTest, EverySliderAtZeroLeavesThePhotoAsItWas) {
    for (const auto& s : kShaders) {
        if (s.shader == "xbwcolor") continue;  // a black-and-white conversion at every setting
        ImagePtr out = runAdjustShader(s.shader, *photo, zeros(s));
        ASSERT_NE(out, nullptr) << s.shader;
        EXPECT_TRUE(imagesNear(*photo, *out, 1)) << s.shader;
    }
}

// Each output pixel must have three identical channels and full alpha, and its grey must lie
// within one byte step of the luma worked out from the source pixel.
TEST_F(AdjustShaderTest, BlackAndWhiteAtItsDefaultsGivesEachPixelItsLumaAsGrey) {
    ImagePtr out = runAdjustShader("xbwcolor", *photo, zeros(kShaders[6]));
    ASSERT_NE(out, nullptr);
    // On a grey fixture a shader that merely copied its input would pass too, so the photo has to
    // be clearly coloured.
    ASSERT_GT(measure(*photo).saturation, 0.3) << "the fixture should be a colour photo";
    for (int y = 0; y < out->pixelHeight(); ++y)
        for (int x = 0; x < out->pixelWidth(); ++x) {
            const uint8_t* p = out->pixel(x, y);
            // Asserting instead of expecting stops at the first bad pixel, not with one message
            // for each pixel of the photo.
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2] && p[3] == 255) << "pixel " << x << ", " << y;
            ASSERT_NEAR(p[0], adjust::luma(colourAt(*photo, x, y)) * 255, 1.0) << "pixel " << x << ", " << y;
        }
}

// name() indexes its array by these values, so a new entry must take the same position in both.
enum class Measure { Luma, Saturation, Red, Green, Blue, Spread };

double pick(const PictureStats& s, Measure m) {
    switch (m) {
    case Measure::Luma: return s.luma;
    case Measure::Saturation: return s.saturation;
    case Measure::Red: return s.red;
    case Measure::Green: return s.green;
    case Measure::Blue: return s.blue;
    case Measure::Spread: return s.lumaSpread;
    }
    // Reached only by a value outside the enum.
    return 0;
}

const char* name(Measure m) {
    const char* names[] = {"mean luma", "mean saturation", "mean red", "mean green", "mean blue", "luma spread"};
    return names[static_cast<int>(m)];
}

// One slider end and the effect it must have. The sign belongs to the measure, not to the slider:
// drago's "blue" at -1 has to raise luma, so its sign is +1.
struct Direction {
    std::string shader;
    std::string uniform;
    double value;
    Measure measure;
    int sign;  // +1: the measure must rise, -1: fall
};

// Saturate's "gamma" arrives negated: the uniform at -1 is its slider at the right end.
const std::vector<Direction> kDirections = {
    {"xvibrance", "vibrance", 1, Measure::Saturation, +1},  {"xvibrance", "vibrance", -1, Measure::Saturation, -1},
    {"xvibrance", "gamma", 1, Measure::Luma, +1},           {"xvibrance", "gamma", -1, Measure::Luma, -1},
    {"xvibrance", "saturation", 1, Measure::Saturation, +1}, {"xvibrance", "saturation", -1, Measure::Saturation, -1},
    {"xsaturate", "bright", 1, Measure::Luma, +1},          {"xsaturate", "bright", -1, Measure::Luma, -1},
    {"xsaturate", "dark", 1, Measure::Luma, +1},            {"xsaturate", "dark", -1, Measure::Luma, -1},
    {"xsaturate", "gamma", -1, Measure::Luma, +1},          {"xsaturate", "gamma", 1, Measure::Luma, -1},
    {"xchannels", "red", 1, Measure::Red, +1},              {"xchannels", "red", -1, Measure::Red, -1},
    {"xchannels", "green", 1, Measure::Green, +1},          {"xchannels", "green", -1, Measure::Green, -1},
    {"xchannels", "blue", 1, Measure::Blue, +1},            {"xchannels", "blue", -1, Measure::Blue, -1},
    {"xexposure", "brightness", 1, Measure::Luma, +1},      {"xexposure", "brightness", -1, Measure::Luma, -1},
    {"xexposure", "contrast", 1, Measure::Spread, +1},      {"xexposure", "contrast", -1, Measure::Spread, -1},
    {"xexposure", "exposure", 1, Measure::Luma, +1},        {"xexposure", "exposure", -1, Measure::Luma, -1},
    {"xxenhancer", "boost", 1, Measure::Saturation, +1},    {"xxenhancer", "boost", -1, Measure::Saturation, -1},
    {"xxenhancer", "boost", 1, Measure::Spread, +1},        {"xxenhancer", "boost", -1, Measure::Spread, -1},
    {"xxenhancer", "bright", 1, Measure::Luma, +1},         {"xxenhancer", "bright", -1, Measure::Luma, -1},
    {"xtinter", "red", 1, Measure::Red, +1},                {"xtinter", "red", -1, Measure::Red, -1},
    {"xtinter", "green", 1, Measure::Green, +1},            {"xtinter", "green", -1, Measure::Green, -1},
    {"xtinter", "blue", 1, Measure::Blue, +1},              {"xtinter", "blue", -1, Measure::Blue, -1},
    {"xbwcolor", "red", 1, Measure::Luma, +1},              {"xbwcolor", "red", -1, Measure::Luma, -1},
    {"drago", "red", 1, Measure::Luma, +1},                 {"drago", "red", -1, Measure::Luma, -1},
    {"drago", "blue", -1, Measure::Luma, +1},               {"drago", "blue", 1, Measure::Luma, -1},
    {"drago", "green", 1, Measure::Saturation, +1},         {"drago", "green", -1, Measure::Saturation, -1},
};

// Each row sends one uniform. runAdjustShader builds a new program per call, so the other sliders
// rest at 0 and nothing carries over from the row before.
TEST_F(AdjustShaderTest, EachSliderEndMovesThePhotoTheWayItsCaptionSaysWithoutBlowingItOut) {
    const PictureStats before = measure(*photo);
    // With no uniforms sent, the sliders keep the 0 that linking gives them, which makes this the
    // plain conversion.
    const PictureStats grey = measure(*runAdjustShader("xbwcolor", *photo, {}));
    for (const auto& d : kDirections) {
        ImagePtr out = runAdjustShader(d.shader, *photo, {{d.uniform, d.value}});
        ASSERT_NE(out, nullptr) << d.shader;
        const PictureStats after = measure(*out);
        // The black-and-white filter is judged against its plain conversion, not against the colour photo.
        const PictureStats& base = d.shader == "xbwcolor" ? grey : before;
        const double change = pick(after, d.measure) - pick(base, d.measure);
        SCOPED_TRACE(d.shader + " " + d.uniform + "=" + std::to_string(d.value) + ": " + name(d.measure) +
                     " moved by " + std::to_string(change));
        // Multiplying by the sign lets one check serve both directions: a fall from 0.45 to 0.40
        // is -0.05, times -1 gives 0.05 and passes. The 0.01 margin rejects a slider that barely
        // acts.
        EXPECT_GT(change * d.sign, 0.01);
        // Compared with the colour photo for every shader: at most five more pixels in a hundred
        // may end up nearly black or nearly white.
        EXPECT_LT(after.crushedOrBlown, before.crushedOrBlown + 0.05);
        EXPECT_GT(after.luma, 0.1);
        EXPECT_LT(after.luma, 0.9);
    }
}

const std::vector<Rgb> kColours = {
    {0, 0, 0},          {1, 1, 1},          {1, 0, 0},          {0, 1, 0},           {0, 0, 1},
    {128 / 255.0, 128 / 255.0, 128 / 255.0}, {30 / 255.0, 30 / 255.0, 30 / 255.0},
    {224 / 255.0, 172 / 255.0, 105 / 255.0}, {90 / 255.0, 140 / 255.0, 200 / 255.0},
    {120 / 255.0, 130 / 255.0, 40 / 255.0},  {250 / 255.0, 200 / 255.0, 210 / 255.0},
    {5 / 255.0, 3 / 255.0, 2 / 255.0},       {252 / 255.0, 250 / 255.0, 244 / 255.0},
};

// Each uniform alone at both ends, and one setting with all of them moved at once.
std::vector<Uniforms> modelSettings(const ShaderUniforms& s) {
    // Three uniforms give seven settings, six single ends and one mix; two uniforms give five.
    // Names missing from a setting stay at 0.
    std::vector<Uniforms> settings;
    for (const auto& u : s.uniforms)
        for (double v : {-1.0, 1.0}) settings.push_back({{u, v}});
    // Read by uniform index, so it needs an entry for every uniform a shader has. For xxenhancer
    // the mix is boost 0.5 and bright -0.4.
    const double mixed[] = {0.5, -0.4, 0.7};
    Uniforms all;
    for (size_t i = 0; i < s.uniforms.size(); ++i) all[s.uniforms[i]] = mixed[i];
    settings.push_back(all);
    return settings;
}

// Compares the GL result with the double-precision model, colour by colour, for each shader and
// setting. One drawn row covers all the colours, so each setting costs a single draw.
TEST_F(AdjustShaderTest, ReadBackAgreesWithTheModelWithinTwoSteps) {
    ImagePtr row = colourRow(kColours);
    for (const auto& s : kShaders)
        for (const Uniforms& u : modelSettings(s)) {
            ImagePtr out = runAdjustShader(s.shader, *row, u);
            ASSERT_NE(out, nullptr) << s.shader;
            for (int x = 0; x < row->pixelWidth(); ++x) {
                // The model gets the colour as read back from the row, already rounded to bytes,
                // which is the value the shader samples.
                const Rgb in = colourAt(*row, x, 0);
                const Rgb want = adjust::model(s.shader, in, u);
                const Rgb got = colourAt(*out, x, 0);
                // The largest error of the three channels, in byte steps. Rounding the read-back
                // to bytes can account for half a step of the two allowed.
                const double worst = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                               std::abs(got.b - want.b)}) * 255;
                EXPECT_LE(worst, 2.0) << s.shader << " " << describe(u) << "colour (" << in.r * 255 << ", "
                                      << in.g * 255 << ", " << in.b * 255 << "): got (" << got.r * 255 << ", "
                                      << got.g * 255 << ", " << got.b * 255 << "), model (" << want.r * 255 << ", "
                                      << want.g * 255 << ", " << want.b * 255 << ")";
            }
        }
}

// Black, white, the primaries and secondaries, one step off black, and a grey ramp.
ImagePtr extremesPicture() {
    std::vector<Rgb> colours = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1 / 255.0, 0, 0}, {0, 0, 1 / 255.0}};
    // Steps of 5 land exactly on 0 and 255, giving 52 greys and a picture 62 pixels wide.
    for (int g = 0; g <= 255; g += 5) colours.push_back({g / 255.0, g / 255.0, g / 255.0});
    return colourRow(colours);
}

// Drawn into a float target because an 8-bit one clamps on write: a channel of 1.2 would read back
// as 255 and look correct. The colours include black and pure primaries, where divisions by a
// maximum, a sum or a luma are most likely to go wrong.
TEST_F(AdjustShaderTest, NoSettingWritesNaNOrValuesOutOfRangeForAnyColour) {
    ImagePtr picture = extremesPicture();
    for (const auto& s : kShaders) {
        std::vector<Uniforms> settings = modelSettings(s);
        const size_t n = s.uniforms.size();
        // Counts through every combination of slider ends, bit i choosing the end of uniform i.
        // Corner 5 is binary 101, so uniforms 0 and 2 go to 1 and uniform 1 to -1. Three uniforms
        // add 8 corners to the 7 model settings.
        for (unsigned corner = 0; corner < (1u << n); ++corner) {
            Uniforms u;
            for (size_t i = 0; i < n; ++i) u[s.uniforms[i]] = (corner >> i) & 1 ? 1.0 : -1.0;
            settings.push_back(u);
        }
        for (const Uniforms& u : settings) {
            std::vector<float> values = runAdjustShaderFloat(s.shader, *picture, u);
            // The picture is one pixel high, so its width times four is the whole read-back. A
            // failed draw returns an empty vector, which the loop below would otherwise accept
            // without testing anything.
            ASSERT_EQ(values.size(), static_cast<size_t>(picture->pixelWidth()) * 4) << s.shader;
            for (size_t i = 0; i < values.size(); ++i) {
                const float v = values[i];
                const bool alpha = i % 4 == 3;
                // Every fourth value is alpha and must be exactly 1, while the colour channels may
                // lie anywhere from 0 to 1.
                ASSERT_TRUE(std::isfinite(v) && v >= 0.0f && v <= 1.0f && (!alpha || v == 1.0f))
                    << s.shader << " " << describe(u) << "pixel " << i / 4 << " channel " << i % 4 << " wrote " << v;
            }
        }
    }
}

TEST_F(AdjustShaderTest, VibranceSparesSkinAndSaturatedColoursButLiftsMutedOnes) {
    const std::vector<Rgb> colours = {{110 / 255.0, 130 / 255.0, 170 / 255.0},   // muted blue
                                      {224 / 255.0, 172 / 255.0, 105 / 255.0},   // skin
                                      {220 / 255.0, 30 / 255.0, 30 / 255.0}};    // saturated red
    ImagePtr row = colourRow(colours);
    ImagePtr out = runAdjustShader("xvibrance", *row, {{"vibrance", 1.0}});
    ASSERT_NE(out, nullptr);
    // Chroma after over chroma before, so 1 means unchanged. The muted blue starts at 170 - 110 =
    // 60 steps and has to pass 78; skin starts at 119 and must stay below about 137. A grey would
    // divide by zero, so each colour here needs unequal channels.
    auto chromaGain = [&](int x) {
        auto chroma = [](Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
        return chroma(colourAt(*out, x, 0)) / chroma(colourAt(*row, x, 0));
    };
    EXPECT_GT(chromaGain(0), 1.3);
    EXPECT_LT(chromaGain(1), 1.15);
    EXPECT_LT(chromaGain(2), 1.15);
    // Vibrance may change colourfulness but not brightness: luma has to hold within two byte
    // steps.
    for (int x = 0; x < 3; ++x)
        EXPECT_NEAR(adjust::luma(colourAt(*out, x, 0)), adjust::luma(colours[x]), 2 / 255.0) << "colour " << x;
}

// SATURATE's three sliders, each at both ends, on a grey ramp: Brightness moves the whole range (its black point
// up, its white point down), Darkest the shadows and leaves the highlights, Gamma the midtones with black and white
// held. How far each grey level must move, or at most may move, in 0..1.
TEST_F(AdjustShaderTest, SaturatesSlidersEachDoTheirOwnJob) {
    // The columns of least and most follow this order. colourRow rounds the levels to bytes, so
    // 0.5 is drawn as 128/255, about 0.502. That offset of at most half a step, 0.002, counts in
    // the measured change and fits inside the tightest limit of 0.005.
    const double levels[] = {0, 0.15, 0.5, 0.85, 1};
    struct Job {
        const char* uniform;
        double value;           // "gamma" arrives negated: -1 is its slider's right end
        double least[5];        // signed change each level must reach (0: no demand)
        double most[5];         // the largest change each level may have
    };
    // A most of 1 sets no limit, as no level can move further than that. In the first row black
    // must rise by at least 0.25 while white may move by 0.005 at most, a single byte step.
    const Job jobs[] = {
        {"bright", 1, {0.25, 0.2, 0.12, 0.03, 0}, {1, 1, 1, 1, 0.005}},
        {"bright", -1, {0, -0.03, -0.12, -0.2, -0.25}, {0.005, 1, 1, 1, 1}},
        {"dark", 1, {0.2, 0.1, 0, 0, 0}, {1, 1, 0.1, 0.01, 0.005}},
        {"dark", -1, {0, -0.05, 0, 0, 0}, {0.005, 1, 0.1, 0.02, 0.005}},
        {"gamma", -1, {0, 0, 0.1, 0, 0}, {0.005, 1, 1, 1, 0.005}},
        {"gamma", 1, {0, 0, -0.1, 0, 0}, {0.005, 1, 1, 1, 0.005}},
    };
    std::vector<Rgb> greys;
    for (double g : levels) greys.push_back({g, g, g});
    const ImagePtr row = colourRow(greys);
    for (const Job& job : jobs) {
        const ImagePtr out = runAdjustShader("xsaturate", *row, {{job.uniform, job.value}});
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < 5; ++i) {
            const double change = colourAt(*out, i, 0).g - levels[i];
            SCOPED_TRACE(std::string(job.uniform) + "=" + std::to_string(job.value) + ", grey " +
                         std::to_string(levels[i]) + " moved by " + std::to_string(change));
            if (job.least[i] != 0) {
                // With least at -0.12, a change of -0.15 becomes 0.15 and passes, while a change
                // of +0.15 becomes -0.15 and fails.
                const double wanted = job.least[i] > 0 ? change : -change;  // the change in the demanded direction
                EXPECT_GE(wanted, std::abs(job.least[i]));
            }
            EXPECT_LE(std::abs(change), job.most[i]);
        }
    }
}

TEST_F(AdjustShaderTest, ExposureCountsStopsInLinearLightAndContrastPivotsOnMidGrey) {
    ImagePtr grey = solidImage(4, 4, {128, 128, 128, 255});
    ImagePtr white = solidImage(4, 4, {255, 255, 255, 255});
    // A flat picture needs only one channel of one pixel. A failed run gives -1, which lies
    // outside every range expected below, so it fails the check instead of dereferencing null.
    auto value = [](const ImagePtr& image) { return image ? int(image->pixel(0, 0)[0]) : -1; };
    // One stop down halves linear light: 128 is 0.2158 linear, half of it shows as 93.
    EXPECT_NEAR(value(runAdjustShader("xexposure", *grey, {{"exposure", -0.5}})), 93, 1);
    // One stop up rolls off below a plain doubling (175), and white stays white at the top of the range.
    const int up = value(runAdjustShader("xexposure", *grey, {{"exposure", 0.5}}));
    // The lower bound makes sure the stop really brightens 128; the upper one rejects plain
    // doubling.
    EXPECT_GT(up, 140);
    EXPECT_LT(up, 175);
    EXPECT_EQ(value(runAdjustShader("xexposure", *white, {{"exposure", 1.0}})), 255);
    // Mid grey is the pivot, so neither end of the contrast slider may shift it by more than one
    // step.
    for (double c : {-1.0, 1.0}) EXPECT_NEAR(value(runAdjustShader("xexposure", *grey, {{"contrast", c}})), 128, 1);
}

// Compares the dark and bright tenths of the photo in stops, since equal steps in display values
// are not equal ratios of light. A plain exposure change would lift both by about the same number
// of stops and fail.
TEST_F(AdjustShaderTest, ToneMappingWhiteLevelOpensShadowsByMoreStopsThanHighlights) {
    auto stops = [](double displayLuma) {
        // The sRGB decoding curve, linear near black and a 2.4 power above, turns the display
        // value into linear light.
        double lin = displayLuma <= 0.04045 ? displayLuma / 12.92 : std::pow((displayLuma + 0.055) / 1.055, 2.4);
        // The floor keeps the logarithm finite for black, at about -19.9 stops.
        return std::log2(std::max(lin, 1e-6));
    };
    const PictureStats before = measure(*photo);
    const PictureStats after = measure(*runAdjustShader("drago", *photo, {{"red", 1.0}}));
    const double shadowGain = stops(after.darkTenth) - stops(before.darkTenth);
    const double highlightGain = stops(after.brightTenth) - stops(before.brightTenth);
    // More than one stop means the linear light in the shadows more than doubles. This check also
    // stops a tiny shadow gain from passing the next one just because the highlights got darker.
    EXPECT_GT(shadowGain, 1.0);
    // A shadow gain of 1.6 stops passes with a highlight gain of 0.7, but not with 0.9.
    EXPECT_GT(shadowGain, 2 * highlightGain);
}

}  // namespace
}  // namespace vl::test
