// The editor run as a person would, through its headless front: `vistelune --headless SCRIPT` with HOME
// pointing at a fresh folder whose photo library holds two fixture photos; the files it leaves are checked here.

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "EditorProcess.h"
#include "engine/MultiProgram.h"
#include "platform/base/Settings.h"
#include "platform/gl/GLContext.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/PNGEncoder.h"
#include "platform/graphics/Photo.h"
#include "platform/ui/HSBColor.h"
#include "support/ColorTransferReference.h"
#include "support/CurveStack.h"
#include "support/GLTestContext.h"
#include "support/GeneratedImages.h"
#include "support/GradientModel.h"
#include "support/LightSketchModels.h"
#include "support/SecondImageModels.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

const std::string kFixtures = VISTELUNE_FIXTURES_DIR;
const std::string kScripts = std::string(VISTELUNE_SOURCE_DIR) + "/tests/e2e/scripts/";

std::string editorPath() { return test::EditorProcess::binary().string(); }

struct EditorRun {
    int status = -1;
    std::string output;
    long maxResidentKilobytes = 0;
};

class EditorHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("vl-e2e-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "Pictures");
        fs::copy_file(kFixtures + "/chelsea.jpg", home / "Pictures/chelsea.jpg");
        fs::copy_file(kFixtures + "/coffee.png", home / "Pictures/coffee.png");
        ASSERT_TRUE(fs::exists(editorPath())) << "build the vistelune target first: " << editorPath();
    }
    void TearDown() override { fs::remove_all(home); }

    void setting(const std::string& json) {
        fs::create_directories(home / ".config/vistelune");
        std::ofstream(home / ".config/vistelune/settings.json") << json;
    }

    // Runs the editor on a script of tests/e2e/scripts; extra arguments follow the script.
    EditorRun run(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", kScripts + script};
        args.insert(args.end(), extra.begin(), extra.end());
        test::EditorProcess editor(home, args);
        EditorRun result;
        result.status = editor.wait();
        result.output = editor.output();
        result.maxResidentKilobytes = editor.maxResidentKilobytes();
        return result;
    }

    fs::path workingImageFile() const { return home / ".local/share/vistelune/Documents/Vistelune"; }

    std::vector<fs::path> album() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(home / "Pictures/Vistelune", ec))
            if (e.path().extension() == ".jpg") files.push_back(e.path());
        return files;
    }

    // The working image after import-photo.txt, and after script, which imports the same photo again and edits
    // it; both of one size.
    void importThenRun(const std::string& script, ImagePtr& before, ImagePtr& after) {
        EditorRun opened = run("import-photo.txt");
        ASSERT_EQ(opened.status, 0) << opened.output;
        before = ImageDecoder::decodeFile(workingImageFile().string());
        EditorRun edited = run(script);
        ASSERT_EQ(edited.status, 0) << edited.output;
        after = ImageDecoder::decodeFile(workingImageFile().string());
        ASSERT_TRUE(before && after);
        ASSERT_EQ(after->pixelWidth(), before->pixelWidth());
        ASSERT_EQ(after->pixelHeight(), before->pixelHeight());
    }

    fs::path home;
};

// How far an edited picture is from what a model expects of each pixel (red, green and blue steps), and how far
// from the picture before it: mean and worst steps over every channel.
struct Steps {
    double mean = 0, changed = 0;
    int worst = 0;
};

Steps stepsFrom(const Image& before, const Image& after, const std::function<std::array<int, 3>(int x, int y)>& model) {
    const int w = before.pixelWidth(), h = before.pixelHeight();
    Steps s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::array<int, 3> expected = model(x, y);
            const uint8_t* p = before.pixel(x, y);
            const uint8_t* a = after.pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(int(a[c]) - expected[c]);
                s.mean += d;
                s.worst = std::max(s.worst, d);
                s.changed += std::abs(int(a[c]) - int(p[c]));
            }
        }
    s.mean /= 3.0 * w * h;
    s.changed /= 3.0 * w * h;
    return s;
}

bool isJPEG(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char magic[3] = {};
    in.read(reinterpret_cast<char*>(magic), 3);
    return magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF;
}

// Mean absolute difference of the colour bytes of b against a, b read mirrored left-right when asked.
double meanDifference(const Image& a, const Image& b, bool mirrored = false) {
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return 1e9;
    double sum = 0;
    const int w = a.pixelWidth(), h = a.pixelHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = a.pixel(x, y);
            const uint8_t* q = b.pixel(mirrored ? w - 1 - x : x, y);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
        }
    return sum / (3.0 * w * h);
}

TEST_F(EditorHeadlessTest, ALibraryPhotoOpensAtTheChosenSize) {
    EditorRun r = run("import-photo.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    ASSERT_TRUE(isJPEG(workingImageFile()));
    ImagePtr working = ImageDecoder::decodeFile(workingImageFile().string());
    ImagePtr photo = ImageDecoder::decodeFile(kFixtures + "/chelsea.jpg");
    ASSERT_TRUE(working && photo);
    // The longer side is 1024, the shorter one rounded up, and the pixels are the photo's.
    ASSERT_GT(photo->pixelWidth(), photo->pixelHeight());
    EXPECT_EQ(working->pixelWidth(), 1024);
    EXPECT_EQ(working->pixelHeight(),
              static_cast<int>(std::ceil(1024.0 * photo->pixelHeight() / photo->pixelWidth() - 1e-9)));
    ImagePtr expected = resizeImage(*photo, working->pixelWidth(), working->pixelHeight());
    ASSERT_TRUE(expected);
    EXPECT_LT(meanDifference(*expected, *working), 3.0);
    EXPECT_TRUE(album().empty());
}

// 108 megapixels, more than any picture the editor holds: the library shows it and it opens at "Large 1024",
// decoded at a reduced scale, in far less memory than the photo would take whole (432 MB).
TEST_F(EditorHeadlessTest, AVastPhotoOpensAtLarge1024) {
    const int w = 12000, h = 9000;
    auto colour = [&](double x, double y, int c) {
        const double v[3] = {255.0 * x / w, 255.0 * y / h, 128 + 100 * std::sin(6.2832 * 3 * x / w)};
        return v[c];
    };
    ASSERT_TRUE(test::writeJPEG((home / "Pictures/vast.jpg").string(), w, h, 90, [&](int y, uint8_t* rgba) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) rgba[x * 4 + c] = uint8_t(std::lround(colour(x, y, c)));
    }));
    EditorRun r = run("import-vast-photo.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    ImagePtr working = ImageDecoder::decodeFile(workingImageFile().string());
    ASSERT_TRUE(working);
    ASSERT_EQ(working->pixelWidth(), 1024);
    ASSERT_EQ(working->pixelHeight(), 768);
    // Each pixel is the photo's colour at the same place.
    double worst = 0;
    for (int y = 4; y < 768; y += 47)
        for (int x = 4; x < 1024; x += 53)
            for (int c = 0; c < 3; ++c) {
                const double want = colour((x + 0.5) * w / 1024.0, (y + 0.5) * h / 768.0, c);
                worst = std::max(worst, std::abs(working->pixel(x, y)[c] - want));
            }
    EXPECT_LT(worst, 6.0);
    EXPECT_LT(r.maxResidentKilobytes, 400 * 1024) << "the editor held " << r.maxResidentKilobytes / 1024 << " MiB";
}

TEST_F(EditorHeadlessTest, AnAppliedEffectIsInTheFileAndTheSavedPicture) {
    EditorRun opened = run("import-photo.txt");
    ASSERT_EQ(opened.status, 0) << opened.output;
    ImagePtr before = ImageDecoder::decodeFile(workingImageFile().string());
    ASSERT_TRUE(before);

    // The same import again, then FLIP applied and the picture saved to the album.
    EditorRun edited = run("edit-and-save.txt");
    ASSERT_EQ(edited.status, 0) << edited.output;
    ImagePtr after = ImageDecoder::decodeFile(workingImageFile().string());
    ASSERT_TRUE(after);
    EXPECT_GT(meanDifference(*before, *after), 10.0) << "the working-image file did not change";
    EXPECT_LT(meanDifference(*before, *after, true), 3.0) << "the file is not the mirrored photo";

    std::vector<fs::path> saved = album();
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_TRUE(isJPEG(saved[0]));
    ImagePtr picture = ImageDecoder::decodeFile(saved[0].string());
    ASSERT_TRUE(picture);
    EXPECT_LT(meanDifference(*after, *picture), 3.0);
}

TEST_F(EditorHeadlessTest, AnEditWhoseFileCannotBeWrittenIsToldAndStillSaved) {
    EditorRun opened = run("import-photo.txt");
    ASSERT_EQ(opened.status, 0) << opened.output;
    ImagePtr before = ImageDecoder::decodeFile(workingImageFile().string());
    ASSERT_TRUE(before);
    // A folder in the file's place: no write replaces it.
    fs::remove(workingImageFile());
    fs::create_directories(workingImageFile() / "blocker");

    EditorRun edited = run("unkept-edit.txt");
    ASSERT_EQ(edited.status, 0) << edited.output;
    std::vector<fs::path> saved = album();
    ASSERT_EQ(saved.size(), 1u);
    ImagePtr picture = ImageDecoder::decodeFile(saved[0].string());
    ASSERT_TRUE(picture);
    EXPECT_LT(meanDifference(*before, *picture, true), 3.0) << "the album holds the mirrored photo";
}

TEST_F(EditorHeadlessTest, AnEffectLimitedByADraggedMaskChangesThePictureInsideTheCircleOnly) {
    EditorRun opened = run("import-photo.txt");
    ASSERT_EQ(opened.status, 0) << opened.output;
    ImagePtr before = ImageDecoder::decodeFile(workingImageFile().string());
    EditorRun edited = run("mask-apply.txt");
    ASSERT_EQ(edited.status, 0) << edited.output;
    ImagePtr after = ImageDecoder::decodeFile(workingImageFile().string());
    ASSERT_TRUE(before && after);
    ASSERT_EQ(after->pixelWidth(), before->pixelWidth());

    // A new mask is a circle of a quarter of the picture's width, feathered over its outer half: inside half
    // that radius the picture is the mirrored photo, beyond the radius it is the photo untouched.
    const int w = before->pixelWidth(), h = before->pixelHeight();
    auto difference = [&](int x, int y, bool mirrored) {
        int d = 0;
        const uint8_t* p = before->pixel(mirrored ? w - 1 - x : x, y);
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(after->pixel(x, y)[c])));
        return d;
    };
    double sx = 0, sy = 0;
    long flipped = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (difference(x, y, true) < 10 && difference(x, y, false) > 30) {
                sx += x;
                sy += y;
                ++flipped;
            }
    ASSERT_GT(flipped, 5000) << "the effect left no mark";
    const double cx = sx / flipped, cy = sy / flipped;
    EXPECT_GT(std::hypot(cx - w / 2.0, cy - h / 2.0), 50) << "the drag did not move the mask";
    const double radius = 0.25 * w;
    long wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < radius / 2 - 6 && difference(x, y, true) > 12) ++wrongInside;
            if (d > radius + 6 && difference(x, y, false) > 12) ++wrongOutside;
        }
    EXPECT_EQ(wrongInside, 0) << "centre (" << cx << ", " << cy << ")";
    EXPECT_EQ(wrongOutside, 0) << "centre (" << cx << ", " << cy << ")";
}

TEST_F(EditorHeadlessTest, FlipsSecondPresetShowsThePictureUpsideDown) {
    EditorRun r = run("flip-preset.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    ImagePtr before = ImageDecoder::decodeFile((home / "before.png").string());
    ImagePtr after = ImageDecoder::decodeFile((home / "after.png").string());
    ASSERT_TRUE(before && after);
    // Each row of the picture on the new screen (2 pixels a point) is the old screen's row mirrored about the
    // picture's middle.
    const int w = before->pixelWidth();
    // The GL view stands at 44 points below the top, 416 points high; a 1024 x 682 picture fitted into it
    // is 310 points wide and centred, so its rows run between these pixel rows.
    const double shownHeight = 682.0 / (1024.0 / 310.0);
    const int top = static_cast<int>(std::ceil((44 + (416 - shownHeight) / 2) * 2)) + 2;
    const int bottom = static_cast<int>(std::floor((44 + (416 + shownHeight) / 2) * 2)) - 3;
    double sum = 0, unchanged = 0;
    long n = 0;
    for (int y = top; y <= bottom; y += 3)
        for (int x = 20; x < w - 20; x += 3) {
            const uint8_t* a = after->pixel(x, y);
            const uint8_t* b = before->pixel(x, top + bottom - y);
            const uint8_t* c = before->pixel(x, y);
            for (int k = 0; k < 3; ++k) {
                sum += std::abs(int(a[k]) - int(b[k]));
                unchanged += std::abs(int(a[k]) - int(c[k]));
            }
            ++n;
        }
    EXPECT_LT(sum / (3.0 * n), 6.0) << "not the picture mirrored top to bottom";
    EXPECT_GT(unchanged / (3.0 * n), 15.0) << "the picture did not change";
}

// Reached by name and by its controls alone: FLIP chosen, its preset button pressed, "2 / 2" tapped, the
// Opacity slider set to 0.5, applied. The file is half the photo over half the photo upside down.
TEST_F(EditorHeadlessTest, FlipChosenByNameAtHalfStrengthAppliesHalfTheUpsideDownPhoto) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("flip-half-upside-down.txt", before, after));
    const int h = before->pixelHeight();
    const Steps s = stepsFrom(*before, *after, [&](int x, int y) {
        const uint8_t* p = before->pixel(x, y);
        const uint8_t* q = before->pixel(x, h - 1 - y);
        return std::array<int, 3>{(p[0] + q[0] + 1) / 2, (p[1] + q[1] + 1) / 2, (p[2] + q[2] + 1) / 2};
    });
    EXPECT_LT(s.mean, 1.5) << "not half the photo over half of it upside down";
    EXPECT_LE(s.worst, 8);
    EXPECT_GT(s.changed, 10.0) << "the picture did not change";
}

// GRADIENT reached by name: its overlay preset chosen, colour 1 picked by a drag in the colour popover's square,
// applied. The file is the gradient formula over the photo with the colour the square's lift reported: the
// start colour's hue, saturation and brightness from where the finger left the square.
TEST_F(EditorHeadlessTest, AGradientColourPickedInItsPopoverIsTheOneApplied) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("gradient-colour.txt", before, after));

    // Where the popover showed its square, from the views the script dumped while it was up.
    std::ifstream dump(home / "views.txt");
    Rect square;
    for (std::string line; std::getline(dump, line);) {
        const size_t at = line.find("@colorSquare (");
        double x, y, w, h;
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at, "@colorSquare (%lf, %lf, %lf, %lf)", &x, &y, &w, &h) == 4)
            square = {x, y, w, h};
    }
    ASSERT_GT(square.width(), 0) << "the colour popover was not shown";
    const Point lift{230, 150};  // the drag's end in gradient-colour.txt
    const HSBColor reported{0, std::clamp((lift.x - square.minX()) / square.width(), 0.0, 1.0),
                            std::clamp(1 - (lift.y - square.minY()) / square.height(), 0.0, 1.0)};
    const Color c1 = reported.toColor();
    ASSERT_GT(reported.saturation, 0.5);
    ASSERT_LT(reported.brightness, 0.95) << "the drag should leave a colour unlike the start colour";

    const int h = before->pixelHeight();
    const Steps s = stepsFrom(*before, *after, [&](int x, int y) {
        const uint8_t* p = before->pixel(x, y);
        const gradient::Rgb e = gradient::mgradient({p[0] / 255.0, p[1] / 255.0, p[2] / 255.0}, 1.0 - (y + 0.5) / h,
                                                    1, 1.0, {c1.r, c1.g, c1.b}, {0, 1, 0});
        auto step = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        return std::array<int, 3>{step(e.r), step(e.g), step(e.b)};
    });
    EXPECT_LT(s.mean, 1.5) << "not the gradient of the picked colour";
    EXPECT_LE(s.worst, 12) << "overlay doubles the JPEG's own steps in the bright half";
    EXPECT_GT(s.changed, 10.0) << "the picture did not change";
}

// B&W from the colour menu (scrolled into view), its second preset chosen in the popover, applied: the file is
// the red filter's grey, printed hard, through the neutral film curve, and grey in every pixel.
TEST_F(EditorHeadlessTest, BAndWsRedFilterPresetAppliedFromTheColourMenuLeavesTheFileGrey) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("bw-preset-apply.txt", before, after));
    // Schlick's gain of slope 1.6 at mid-grey, then the film curve.
    auto hard = [](double x) {
        const double a = 0.6;
        return x < 0.5 ? x / (a * (1 - 2 * x) + 1) : 1 - (1 - x) / (a * (2 * x - 1) + 1);
    };
    auto film = [](double v) { return v + 0.55 * (v * v * (3 - 2 * v) - v); };
    const Steps s = stepsFrom(*before, *after, [&](int x, int y) {
        const uint8_t* p = before->pixel(x, y);
        const int grey = int(std::lround(film(hard((0.68 * p[0] + 0.32 * p[1]) / 255.0)) * 255.0));
        return std::array<int, 3>{grey, grey, grey};
    });
    EXPECT_LT(s.mean, 3.0) << "not the red filter's print";
    EXPECT_GT(s.changed, 10.0) << "the picture did not change";
    long notGrey = 0;
    for (int y = 0; y < after->pixelHeight(); ++y)
        for (int x = 0; x < after->pixelWidth(); ++x) {
            const uint8_t* q = after->pixel(x, y);
            notGrey += std::max({q[0], q[1], q[2]}) - std::min({q[0], q[1], q[2]}) > 2;
        }
    EXPECT_EQ(notGrey, 0);
}

// A model computed as a whole picture, as stepsFrom asks for it.
std::function<std::array<int, 3>(int, int)> pixelsOf(const Image& model) {
    return [&model](int x, int y) {
        const uint8_t* m = model.pixel(x, y);
        return std::array<int, 3>{m[0], m[1], m[2]};
    };
}

// BLEND with a photo picked in its popover's grid, in the mode "Multiply": the file is the picture times the
// photo, stretched over it (decoded at the picture's size).
TEST_F(EditorHeadlessTest, ABlendedPhotoPickedInTheGridIsMultipliedOverThePicture) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("blend-photo.txt", before, after));
    const ImagePtr layer = Photo::open(kFixtures + "/coffee.png")->decodeToSize(before->pixelWidth(), before->pixelHeight());
    ASSERT_TRUE(layer);
    const ImagePtr multiplied = second::blendPicture(*before, *layer, 1, 1.0);
    const Steps s = stepsFrom(*before, *after, pixelsOf(*multiplied));
    EXPECT_LT(s.mean, 1.5) << "not the picture multiplied by the photo";
    EXPECT_LE(s.worst, 10);
    EXPECT_GT(s.changed, 10.0) << "the picture did not change";
}

// MATCH with a photo picked in its popover's grid: the file is the working image recoloured by the colour
// transfer towards the photo, as the transfer's own reference computes it. The worker recolours the picture held
// in memory, of which the file before is a JPEG copy; the transfer's stretch of each channel widens JPEG's steps.
TEST_F(EditorHeadlessTest, AMatchedPhotoPickedInTheGridRecoloursThePicture) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("match-photo.txt", before, after));
    const ImagePtr photo = ImageDecoder::decodeFile(kFixtures + "/coffee.png");
    const ImagePtr matched = reference::colorTransferReference(*before, *photo);
    ASSERT_TRUE(matched);
    const Steps s = stepsFrom(*before, *after, pixelsOf(*matched));
    EXPECT_LT(s.mean, 1.5) << "not the colour transfer of the two photos";
    EXPECT_LE(s.worst, 16);
    EXPECT_GT(s.changed, 10.0) << "the picture did not change";
}

// LIGHT stands in a menu on one model only; chosen by name and applied at its first preset, the file is the white
// glow of the photo as the file held it before, within what JPEG moves each way.
TEST_F(EditorHeadlessTest, LightChosenByNameAppliesItsWhiteGlow) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("light-apply.txt", before, after));

    const formula::Texture photo(*before);
    long outside = 0;
    double bias = 0;
    for (int y = 0; y < after->pixelHeight(); ++y)
        for (int x = 0; x < after->pixelWidth(); ++x) {
            // Samples within four steps of the threshold may fall either way once JPEG has moved them.
            const formula::WhiteRange range = formula::white(photo, x, y, 1.0, 4.0 / 255);
            for (int c = 0; c < 3; ++c) {
                const double v = after->pixel(x, y)[c];
                outside += v < range.low[c] * 255 - 4 || v > range.high[c] * 255 + 4;
                bias += v - (range.low[c] + range.high[c]) * 255 / 2;
            }
        }
    const double channels = 3.0 * after->pixelWidth() * after->pixelHeight();
    EXPECT_LT(outside / channels, 0.005) << "channels more than 4 steps from the formula";
    EXPECT_LT(std::abs(bias / channels), 0.15) << "JPEG moves values both ways; the glow's strength is off";
    EXPECT_GT(meanDifference(*before, *after), 3.0) << "the glow left the photo as it was";
}

// HALFTONE chosen from the styles menu, its newsprint preset picked in its popover and applied: the file holds
// only the paper, the ink and their mixes along dot edges, and over areas of a few dots its tone follows the photo.
TEST_F(EditorHeadlessTest, HalftoneFromTheStylesMenuPrintsThePhotoInDots) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("halftone-apply.txt", before, after));

    // Newsprint's paper and ink, in steps of 255.
    const double paper[3] = {0.93 * 255, 0.91 * 255, 0.84 * 255}, ink[3] = {0.17 * 255, 0.17 * 255, 0.19 * 255};
    const int w = after->pixelWidth(), h = after->pixelHeight();
    long offTheInks = 0;
    constexpr int kBlock = 32;
    std::vector<double> photoTone, printTone;
    for (int by = 0; by + kBlock <= h; by += kBlock)
        for (int bx = 0; bx + kBlock <= w; bx += kBlock) {
            double a = 0, b = 0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    const uint8_t* p = before->pixel(x, y);
                    const uint8_t* q = after->pixel(x, y);
                    a += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
                    b += 0.2126 * q[0] + 0.7152 * q[1] + 0.0722 * q[2];
                    // The distance from the segment between ink and paper.
                    double along = 0, length = 0;
                    for (int c = 0; c < 3; ++c) {
                        along += (q[c] - ink[c]) * (paper[c] - ink[c]);
                        length += (paper[c] - ink[c]) * (paper[c] - ink[c]);
                    }
                    const double t = std::clamp(along / length, 0.0, 1.0);
                    double distance = 0;
                    for (int c = 0; c < 3; ++c) distance += std::pow(q[c] - (ink[c] + t * (paper[c] - ink[c])), 2);
                    offTheInks += std::sqrt(distance) > 12;
                }
            photoTone.push_back(a);
            printTone.push_back(b);
        }
    EXPECT_LT(offTheInks, static_cast<long>(w) * h / 100) << "colours that are neither paper nor ink";
    // The correlation of the blocks' tones.
    const double n = static_cast<double>(photoTone.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < photoTone.size(); ++i) ma += photoTone[i] / n, mb += printTone[i] / n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < photoTone.size(); ++i) {
        sab += (photoTone[i] - ma) * (printTone[i] - mb);
        saa += (photoTone[i] - ma) * (photoTone[i] - ma);
        sbb += (printTone[i] - mb) * (printTone[i] - mb);
    }
    EXPECT_GT(sab / std::sqrt(saa * sbb), 0.85) << "the dots do not follow the photo's tones";
}

TEST_F(EditorHeadlessTest, WithoutACameraTakePhotoSaysSo) {
    setting(R"({"cameraDevice": "/nonexistent/video0"})");
    EditorRun r = run("camera-missing.txt");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(workingImageFile()));
}

TEST_F(EditorHeadlessTest, AURLOnTheCommandLineReachesTheDelegateAfterTheLaunch) {
    ASSERT_FALSE(Settings::string("facebookAppId").empty());
    // The Facebook hand-back cannot finish a sign-in here and says so; other URLs are accepted silently.
    EditorRun facebook = run("start.txt", {"fb" + Settings::string("facebookAppId") + "://authorize"});
    EXPECT_EQ(facebook.status, 0) << facebook.output;
    EXPECT_NE(facebook.output.find("Facebook sign-in cannot finish on this machine"), std::string::npos)
        << facebook.output;
    EXPECT_EQ(facebook.output.find("authorize"), std::string::npos) << "the URL must not be logged";
    EditorRun other = run("start.txt", {"https://example.org/page"});
    EXPECT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(other.output.find("Facebook"), std::string::npos) << other.output;
}

// A colour of 0 to 1 per channel as the steps of a byte.
std::array<int, 3> steps(const std::array<double, 3>& c) {
    std::array<int, 3> out;
    for (int k = 0; k < 3; ++k) out[k] = static_cast<int>(std::lround(std::clamp(c[k], 0.0, 1.0) * 255));
    return out;
}

// Channel k of TEST's and SEPIA's toner m (a row of "sepia.png") at level v.
double toner(const test::CurveStack& sepia, int m, double v, int k) { return sepia.curve((m + 0.5) / 18, v, k); }

double lumaOf(const std::array<double, 3>& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

std::array<double, 3> colourAt(const Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

// SEPIA found in the colour menu, scrolled to by dragging it, and its second toner applied: the file is the
// photo's grey mapped through that toner's row of "sepia.png".
TEST_F(EditorHeadlessTest, ASepiaTonerFromTheColourMenuIsAppliedToThePhotosGrey) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("sepia-from-colour-menu.txt", before, after));
    const test::CurveStack sepia("sepia");
    ASSERT_TRUE(sepia.ok());
    const Steps s = stepsFrom(*before, *after, [&](int x, int y) {
        const double grey = lumaOf(colourAt(*before, x, y));
        return steps({toner(sepia, 1, grey, 0), toner(sepia, 1, grey, 1), toner(sepia, 1, grey, 2)});
    });
    EXPECT_LT(s.mean, 1.0) << "not the photo's grey through the second toner";
    EXPECT_LE(s.worst, 8);
    EXPECT_GT(s.changed, 10.0) << "the picture did not change";
}

// A built-in shader text drawn once over the picture, as an effect pass draws it.
ImagePtr drawBuiltInText(const char* name, const Image& picture) {
    const int w = picture.pixelWidth(), h = picture.pixelHeight();
    test::OffscreenTarget target(w, h);
    MultiProgram program;
    program.loadWithBuiltInText(name);
    if (!program.programId()) return nullptr;
    program.useProgram();
    program.setUniform("width", w);
    program.setUniform("height", h);
    const GLuint texture = test::uploadTexture(picture);
    test::drawTexturedQuad(program.programId(), texture, w, h);
    glDeleteTextures(1, &texture);
    return target.read();
}

// AUTO and TEST stand in no menu: chosen by name, each preset picked in its chooser, AUTO's set to half
// strength. The file is TEST's second toner over half the photo and half its auto white balance and exposure.
TEST_F(EditorHeadlessTest, AutoAndTestChosenByNameApplyTheirPresets) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("auto-and-test.txt", before, after));
    ASSERT_NE(GLContext::shared(), nullptr);
    const ImagePtr corrected = drawBuiltInText("autot", *before);
    const test::CurveStack sepia("sepia");
    ASSERT_TRUE(corrected && sepia.ok());
    // TEST: each channel through its own curve, mixed with the toner of the grey.
    auto tested = [&](const std::array<double, 3>& c) {
        std::array<double, 3> out;
        for (int k = 0; k < 3; ++k) out[k] = 0.45 * toner(sepia, 1, lumaOf(c), k) + 0.55 * toner(sepia, 1, c[k], k);
        return steps(out);
    };
    const Steps s = stepsFrom(*before, *after, [&](int x, int y) {
        const std::array<double, 3> photo = colourAt(*before, x, y), auto2 = colourAt(*corrected, x, y);
        return tested({(photo[0] + auto2[0]) / 2, (photo[1] + auto2[1]) / 2, (photo[2] + auto2[2]) / 2});
    });
    EXPECT_LT(s.mean, 1.5) << "not TEST's toner over half AUTO's correction";
    EXPECT_LE(s.worst, 10);
    const Steps withoutAuto = stepsFrom(*before, *after, [&](int x, int y) { return tested(colourAt(*before, x, y)); });
    EXPECT_GT(withoutAuto.mean, s.mean + 2.0) << "AUTO left no mark";
}

// Detail: the mean squared difference of each 2 x 2 block's luma from the mean of its four neighbouring
// blocks (blocks, so that a blur's fine dither does not count as detail of the picture).
double detailEnergy(const Image& image) {
    auto block = [&image](int bx, int by) {
        double sum = 0;
        for (int y = 2 * by; y < 2 * by + 2; ++y)
            for (int x = 2 * bx; x < 2 * bx + 2; ++x) {
                const uint8_t* p = image.pixel(x, y);
                sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            }
        return sum / 4;
    };
    double sum = 0;
    long n = 0;
    for (int y = 1; y < image.pixelHeight() / 2 - 1; ++y)
        for (int x = 1; x < image.pixelWidth() / 2 - 1; ++x) {
            const double d = block(x, y) - 0.25 * (block(x - 1, y) + block(x + 1, y) + block(x, y - 1) + block(x, y + 1));
            sum += d * d;
            ++n;
        }
    return sum / n;
}

// Reached by a person: the adjust menu's BLUR, applied at its first preset as it opens.
TEST_F(EditorHeadlessTest, BlurFromTheAdjustMenuAppliesASmootherPicture) {
    ImagePtr before, after;
    ASSERT_NO_FATAL_FAILURE(importThenRun("blur-from-adjust-menu.txt", before, after));
    EXPECT_LT(detailEnergy(*after), 0.1 * detailEnergy(*before)) << "not blurred";
    EXPECT_LT(meanDifference(*before, *after), 12.0) << "more than a blur changed";
}

// DENOISE, in no menu, chosen by name over a photo with noise added: the applied picture is nearer the
// clean photo than the noisy one was.
TEST_F(EditorHeadlessTest, DenoiseChosenByNameTakesNoiseOutOfTheWorkingImage) {
    ImagePtr photo = ImageDecoder::decodeFile(kFixtures + "/chelsea.jpg");
    ASSERT_TRUE(photo);
    // At the working size already, so the chooser keeps its pixels.
    ImagePtr clean = resizeImage(*photo, 1024, 1024 * photo->pixelHeight() / photo->pixelWidth());
    ASSERT_TRUE(clean);
    std::vector<uint8_t> px(clean->pixels().begin(), clean->pixels().end());
    for (size_t i = 0; i < px.size(); ++i)
        if (i % 4 != 3) {
            const uint32_t hash = static_cast<uint32_t>(i) * 2654435761u;  // Knuth's multiplicative hash
            px[i] = static_cast<uint8_t>(std::clamp(int(px[i]) + int(hash >> 27) - 16, 0, 255));
        }
    ImagePtr noisy = Image::create(clean->pixelWidth(), clean->pixelHeight(), std::move(px));
    ASSERT_TRUE(PNGEncoder::writeFile(*noisy, (home / "Pictures/noisy.png").string()));

    EditorRun r = run("denoise-by-name.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    ImagePtr after = ImageDecoder::decodeFile(workingImageFile().string());
    ASSERT_TRUE(after);
    ASSERT_EQ(after->pixelWidth(), clean->pixelWidth());
    ASSERT_EQ(after->pixelHeight(), clean->pixelHeight());
    EXPECT_LT(meanDifference(*clean, *after), 0.6 * meanDifference(*clean, *noisy));
}

// The desktop entry hands the Facebook sign-in's return URLs to the editor: its scheme is "fb" and the
// identifier the sharing configuration answers.
TEST(EditorDesktopEntryTest, RegistersTheFacebookSchemeOfTheSettings) {
    std::ifstream in(std::string(VISTELUNE_SOURCE_DIR) + "/resources/vistelune.desktop");
    std::string line, mime, exec;
    while (std::getline(in, line)) {
        if (line.rfind("MimeType=", 0) == 0) mime = line;
        if (line.rfind("Exec=", 0) == 0) exec = line;
    }
    ASSERT_FALSE(Settings::string("facebookAppId").empty());
    EXPECT_NE(mime.find("x-scheme-handler/fb" + Settings::string("facebookAppId") + ";"), std::string::npos) << mime;
    EXPECT_EQ(exec, "Exec=vistelune %u");
}

}  // namespace
}  // namespace vl
