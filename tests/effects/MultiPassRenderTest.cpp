// The multi-pass effects in the real renderer: each pass reads the one before and an empty pass leaves the
// result alone, every preset draws a look of its own, and the looks do what they are for (a wide, smooth
// blur along the pass's direction, smoothing that keeps edges, "aa" taking jaggies out and nothing else,
// drawings that keep the picture's tones).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AdjustPictures.h"
#include "effects/LuPaint.h"
#include "engine/RendererTestFixture.h"
#include "platform/graphics/ImageResize.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"

namespace vl::test {
namespace {

using Uniforms = std::map<std::string, float>;

// One program of the family drawn over a texture the way the renderer draws a pass; the result, top row first.
ImagePtr runPass(const std::string& name, GLuint source, int w, int h, Uniforms uniforms) {
    MultiProgram program;
    if (name == "aa")
        program.loadWithShaderName(name);
    else
        program.loadWithBuiltInText(name);
    EXPECT_NE(program.programId(), 0u) << name << " does not build";
    OffscreenTarget target(w, h);
    target.bind();
    program.useProgram();
    uniforms["width"] = static_cast<float>(w);
    uniforms["height"] = static_cast<float>(h);
    for (const auto& [uniform, value] : uniforms) program.setUniform(uniform, value);
    drawTexturedQuad(program.programId(), source, w, h, true);
    return target.read();
}

ImagePtr runPass(const std::string& name, const Image& image, Uniforms uniforms) {
    GLuint texture = uploadTexture(image);
    ImagePtr out = runPass(name, texture, image.pixelWidth(), image.pixelHeight(), std::move(uniforms));
    glDeleteTextures(1, &texture);
    return out;
}

double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    return sum / (3.0 * a.pixelWidth() * a.pixelHeight());
}

double lumaAt(const Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
}

// The photo small enough for many renders.
ImagePtr smallPhoto() {
    static ImagePtr photo = resizeImage(*coffeePhoto(), 240, 160);
    return photo;
}

class MultiPassRenderTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        bar = std::make_shared<View>(Rect{0, 0, 320, 70});
    }
    // The effect's result for a preset row, all its passes run.
    ImagePtr render(const std::string& modeName, int row) {
        r->setEffect(modeName, bar.get());
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        EXPECT_NE(effect, nullptr) << modeName;
        if (effect && row > 0) effect->modePicked(std::to_string(row));
        return preOpacity();
    }
    // A slider of the effect's popover, by caption, set as a lifted finger sets it.
    void setSlider(const std::string& caption, double value) {
        auto* effect = dynamic_cast<MultiProgramUI*>(r->currentEffect());
        for (auto& v : effect->sliderContent()->view()->subviews())
            if (auto* slider = dynamic_cast<PanelSlider*>(v.get()); slider && slider->name() == caption) {
                slider->setValue(value);
                slider->sendActionsForControlEvent(ControlEvent::TouchUpInside);
                return;
            }
        ADD_FAILURE() << "no slider " << caption;
    }

    ViewPtr bar;
};

TEST_F(MultiPassRenderTest, EachPassReadsThePassBeforeAndAnEmptyPassLeavesTheResult) {
    struct Chain {
        const char* modeName;
        int row;
        std::vector<std::pair<std::string, Uniforms>> passes;  // what the renderer should have drawn
    };
    const Uniforms flat = {{"radius", 1}, {"mode", 0}, {"opacity", 1}};
    const Chain kChains[] = {
        // Two passes, the third has no program.
        {"FLATED", 0, {{"cart", flat}, {"aa", flat}}},
        // One program four times, "passe" 0, 1, 0, 1.
        {"BLUR", 0,
         {{"blurg", {{"radius", 1}, {"passe", 0}}},
          {"blurg", {{"radius", 1}, {"passe", 1}}},
          {"blurg", {{"radius", 1}, {"passe", 0}}},
          {"blurg", {{"radius", 1}, {"passe", 1}}}}},
        {"ENGRAVE", 2, {{"linne", {{"radius", 1}, {"radius2", 1}, {"radius3", 1}}}, {"bh", {{"radius", 1}}}, {"bv", {{"radius", 1}}}}},
    };
    ImagePtr photo = smallPhoto();
    r->openImage(photo, true);
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.modeName);
        ImagePtr expected = photo;
        for (const auto& [program, uniforms] : chain.passes) {
            ImagePtr next = runPass(program, *expected, uniforms);
            EXPECT_GT(meanDifference(*expected, *next), 0.3) << program << " changed nothing";
            expected = next;
        }
        ImagePtr rendered = render(chain.modeName, chain.row);
        EXPECT_TRUE(imagesNear(*expected, *rendered, 1));
        // Not the first pass alone, nor the last pass over the photo.
        const auto& last = chain.passes.back();
        EXPECT_GT(meanDifference(*runPass(chain.passes.front().first, *photo, chain.passes.front().second), *rendered), 0.3);
        EXPECT_GT(meanDifference(*runPass(last.first, *photo, last.second), *rendered), 0.3);
    }
}

TEST_F(MultiPassRenderTest, EveryPresetDrawsALookOfItsOwn) {
    struct Family {
        const char* modeName;
        int presets;
    };
    const Family kFamilies[] = {{"BLUR", 5},    {"PAINTERLY", 1}, {"PAINTERLY (tablet)", 2}, {"SIMPLIFY", 1},
                                {"FLATED", 4},  {"HATCHES", 8},   {"ENGRAVE", 3},           {"ESCHER", 2},
                                {"DENOISE", 1}};
    addRows({{.name = "PAINTERLY (tablet)", .make = [] {
                  auto paint = std::make_unique<LuPaint>([] { return true; });
                  paint->setPresetName("paint");
                  return std::unique_ptr<Effect>(std::move(paint));
              }}});
    ImagePtr photo = smallPhoto();
    r->openImage(photo, true);
    for (const Family& family : kFamilies) {
        std::vector<ImagePtr> looks;
        for (int row = 0; row < family.presets; ++row) {
            SCOPED_TRACE(std::string(family.modeName) + " preset row " + std::to_string(row));
            ImagePtr look = render(family.modeName, row);
            ASSERT_EQ(look->pixelWidth(), photo->pixelWidth());
            long opaque = 0, clipped = 0;
            for (int y = 0; y < look->pixelHeight(); ++y)
                for (int x = 0; x < look->pixelWidth(); ++x) {
                    const uint8_t* p = look->pixel(x, y);
                    opaque += p[3] == 255;
                    clipped += (p[0] == 0 && p[1] == 0 && p[2] == 0) || (p[0] == 255 && p[1] == 255 && p[2] == 255);
                }
            const long pixels = static_cast<long>(look->pixelWidth()) * look->pixelHeight();
            EXPECT_EQ(opaque, pixels) << "alpha 1 everywhere";
            EXPECT_LT(clipped, pixels / 20) << "no hard black or white";
            EXPECT_GT(measure(*look).lumaSpread, 0.03) << "a picture, not a flat field";
            EXPECT_GT(meanDifference(*photo, *look), 1.5) << "unlike the photo";
            for (size_t other = 0; other < looks.size(); ++other)
                EXPECT_GT(meanDifference(*looks[other], *look), 2.0) << "like preset row " << other;
            looks.push_back(look);
        }
    }
}

// A picture of stripes across one direction: vertical stripes vary along x.
ImagePtr stripes(bool vertical) {
    return makeImage(240, 160, [vertical](int x, int y) {
        const uint8_t v = ((vertical ? x : y) / 2) % 2 ? 220 : 40;
        return Rgba{v, v, v, 255};
    });
}

// How much the picture still varies between neighbours along x and along y.
std::pair<double, double> variation(const Image& image) {
    double dx = 0, dy = 0;
    for (int y = 20; y < image.pixelHeight() - 20; ++y)
        for (int x = 20; x < image.pixelWidth() - 20; ++x) {
            dx += std::abs(lumaAt(image, x + 1, y) - lumaAt(image, x, y));
            dy += std::abs(lumaAt(image, x, y + 1) - lumaAt(image, x, y));
        }
    const double n = (image.pixelWidth() - 40.0) * (image.pixelHeight() - 40.0);
    return {dx / n, dy / n};
}

TEST_F(MultiPassRenderTest, DirectedBlursSmoothAlongTheirDirectionOnly) {
    struct Directed {
        const char* program;
        Uniforms uniforms;
        bool alongX;
    };
    const Directed kDirected[] = {
        {"blurg", {{"radius", 1}, {"passe", 0}}, true},
        {"blurg", {{"radius", 1}, {"passe", 1}}, false},
        {"bmove", {{"radius", 1}, {"radius2", 0}}, true},
        {"bmove", {{"radius", 1}, {"radius2", 0.5}}, false},
    };
    for (const Directed& d : kDirected) {
        SCOPED_TRACE(std::string(d.program) + (d.alongX ? " along x" : " along y"));
        for (bool vertical : {true, false}) {
            ImagePtr source = stripes(vertical);
            const auto [beforeX, beforeY] = variation(*source);
            const auto [afterX, afterY] = variation(*runPass(d.program, *source, d.uniforms));
            const double across = vertical ? afterX / beforeX : afterY / beforeY;
            if (vertical == d.alongX) {
                EXPECT_LT(across, 0.35) << "stripes across the direction stay";
            } else {
                EXPECT_GT(across, 0.9) << "stripes along the direction were smoothed";
            }
        }
    }
}

// The 10 to 90 % rise of a picture's rows (a dark left half, a light right half), in picture widths: where
// each row crosses the two levels, between pixels, averaged over the middle half of the rows.
double edgeWidth(const Image& image) {
    const int w = image.pixelWidth(), h = image.pixelHeight();
    auto crossing = [&image, w](int y, double fraction) {
        const double low = lumaAt(image, 0, y), high = lumaAt(image, w - 1, y);
        const double level = low + fraction * (high - low);
        for (int x = 1; x < w; ++x) {
            const double a = lumaAt(image, x - 1, y), b = lumaAt(image, x, y);
            if (a < level && b >= level) return x - 1 + (level - a) / (b - a);
        }
        return 0.0;
    };
    double sum = 0;
    for (int y = h / 4; y < 3 * h / 4; ++y) sum += crossing(y, 0.9) - crossing(y, 0.1);
    return sum / (h / 2) / w;
}

TEST_F(MultiPassRenderTest, TheFirstBlurIsAWideSmoothGaussianWhoseWidthTheFeatureSliderSetsAtAnySize) {
    auto edge = [](int w, int h) {
        return makeImage(w, h, [w](int x, int) {
            const uint8_t v = x < w / 2 ? 30 : 230;
            return Rgba{v, v, v, 255};
        });
    };
    std::vector<double> widths;
    for (double feature : {0.0, 0.5, 1.0}) {
        r->openImage(edge(480, 320), true);
        render("BLUR", 0);
        setSlider("Feature", feature);
        ImagePtr blurred = preOpacity();
        widths.push_back(edgeWidth(*blurred));
        // A smooth rise: no step back, no plateau halfway, as a Gaussian's.
        const int y = blurred->pixelHeight() / 2;
        for (int x = 1; x < blurred->pixelWidth(); ++x)
            EXPECT_GE(lumaAt(*blurred, x, y), lumaAt(*blurred, x - 1, y) - 3.0 / 255) << "x " << x << " at " << feature;
    }
    EXPECT_LT(widths[0], 0.01);
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
    // A Gaussian's 10-90 % rise is 2.56 sigma; at the start value sigma is about 0.0075 of the picture.
    EXPECT_GT(widths[2], 0.016);
    EXPECT_LT(widths[2], 0.024);

    // The thumbnail predicts the full size: the same rise in picture widths at twice the size.
    r->openImage(edge(960, 640), true);
    EXPECT_NEAR(edgeWidth(*render("BLUR", 0)), widths[2], 0.1 * widths[2]);
}

// Two flat halves with noise of one steady spread on both.
ImagePtr noisyHalves() {
    return makeImage(240, 160, [](int x, int y) {
        const int noise = static_cast<int>((x * 7919 + y * 104729 + x * y * 31) % 29) - 14;
        const int v = std::clamp((x < 120 ? 70 : 180) + noise, 0, 255);
        return Rgba{uint8_t(v), uint8_t(v), uint8_t(v), 255};
    });
}

double spreadIn(const Image& image, int x0, int x1) {
    double sum = 0, square = 0;
    long n = 0;
    for (int y = 20; y < image.pixelHeight() - 20; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = lumaAt(image, x, y);
            sum += v;
            square += v * v;
            ++n;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(square / n - mean * mean, 0.0));
}

TEST_F(MultiPassRenderTest, DenoiseAndSimplifySmoothSurfacesAndKeepTheirEdges) {
    struct Smoothing {
        const char* modeName;
        double noiseLeft;  // the most of the noise's spread that may remain
    };
    const Smoothing kSmoothing[] = {{"DENOISE", 0.5}, {"SIMPLIFY", 0.35}};
    ImagePtr noisy = noisyHalves();
    r->openImage(noisy, true);
    for (const Smoothing& s : kSmoothing) {
        SCOPED_TRACE(s.modeName);
        ImagePtr smooth = render(s.modeName, 0);
        for (auto [x0, x1] : {std::pair{20, 110}, std::pair{130, 220}})
            EXPECT_LT(spreadIn(*smooth, x0, x1), s.noiseLeft * spreadIn(*noisy, x0, x1));
        // The edge between the halves stays within a few pixels.
        for (int y = 20; y < 140; y += 10) {
            EXPECT_LT(lumaAt(*smooth, 116, y), 100.0 / 255) << "row " << y;
            EXPECT_GT(lumaAt(*smooth, 123, y), 150.0 / 255) << "row " << y;
        }
    }
}

TEST_F(MultiPassRenderTest, AaTakesTheJaggiesOutOfAnEdgeAndLeavesFlatAreasAndGradientsAlone) {
    // A hard diagonal edge, one pixel steps, between a flat dark field and a gentle gradient.
    ImagePtr jagged = makeImage(120, 120, [](int x, int y) {
        const uint8_t v = 2 * x < y ? 40 : static_cast<uint8_t>(150 + x / 2);
        return Rgba{v, v, v, 255};
    });
    ImagePtr smoothed = runPass("aa", *jagged, {});
    int softened = 0;
    for (int y = 10; y < 110; ++y)
        for (int x = 0; x < 120; ++x) {
            const double before = lumaAt(*jagged, x, y), after = lumaAt(*smoothed, x, y);
            const bool nearEdge = std::abs(2 * x - y) <= 3;
            if (!nearEdge) {
                EXPECT_NEAR(after, before, 1.5 / 255) << "(" << x << ", " << y << ")";
            } else if (std::abs(after - before) > 10.0 / 255) {
                ++softened;
            }
        }
    EXPECT_GT(softened, 40) << "the steps along the edge should take in-between tones";
}

TEST_F(MultiPassRenderTest, DrawingsKeepThePicturesTones) {
    // A ramp from dark on the left to light on the right.
    ImagePtr ramp = makeImage(240, 160, [](int x, int) {
        const uint8_t v = static_cast<uint8_t>(20 + x * 215 / 239);
        return Rgba{v, uint8_t(v * 0.9), uint8_t(v * 0.8), 255};
    });
    r->openImage(ramp, true);
    for (const auto& [modeName, presets] : {std::pair{"HATCHES", 8}, std::pair{"ENGRAVE", 3}}) {
        for (int row = 0; row < presets; ++row) {
            SCOPED_TRACE(std::string(modeName) + " preset row " + std::to_string(row));
            ImagePtr drawing = render(modeName, row);
            // Mean luma of five bands from dark to light rises band by band (the lightest may both be paper),
            // over most of the range.
            std::vector<double> means;
            for (int band = 0; band < 5; ++band) {
                double sum = 0;
                for (int y = 10; y < 150; ++y)
                    for (int x = band * 48; x < band * 48 + 48; ++x) sum += lumaAt(*drawing, x, y);
                means.push_back(sum / (140.0 * 48));
                if (band > 0) {
                    EXPECT_GT(means[band], means[band - 1] - 0.005) << "band " << band;
                }
            }
            EXPECT_GT(means[4] - means[0], 0.3);
        }
    }
}

// The cartoon and the poster cut tones and colours into steps; a near-grey picture (a faint warm tint, as of
// clouds or a wall) must keep a faint tint, not break into blotches of colour where its channels fall on
// different steps.
TEST_F(MultiPassRenderTest, FlatLooksKeepNearGreysNearlyGrey) {
    ImagePtr greys = makeImage(240, 160, [](int x, int y) {
        const int v = 15 + x * 220 / 239 + (y / 16) % 2 * 8;
        return Rgba{uint8_t(v + 4), uint8_t(v), uint8_t(v - 3), 255};
    });
    r->openImage(greys, true);
    for (int row : {0, 1}) {
        SCOPED_TRACE("FLATED preset row " + std::to_string(row));
        ImagePtr look = render("FLATED", row);
        int worst = 0;
        for (int y = 0; y < look->pixelHeight(); ++y)
            for (int x = 0; x < look->pixelWidth(); ++x) {
                const uint8_t* p = look->pixel(x, y);
                worst = std::max(worst, std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}));
            }
        EXPECT_LE(worst, 14) << "the picture's tint is 7 steps";
    }
}

}  // namespace
}  // namespace vl::test
