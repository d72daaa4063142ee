// The bundle holds every image the code names, at the sizes the code relies on, and the generator is repeatable.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Bundle.h"
#include "tools/resgen/BundleImages.h"
#include "effects/PresetLists.h"

namespace fs = std::filesystem;
using namespace vl;
using namespace vl::resgen;

namespace {

// Every preset's thumbnail file, in list order.
std::vector<std::string> presetFiles(bool textureListsOnly = false) {
    std::vector<std::string> files;
    for (const auto& list : PresetLists::all())
        if (!textureListsOnly || PresetLists::sendsFileName(list.name))
            files.insert(files.end(), list.files.begin(), list.files.end());
    return files;
}

std::set<std::string> listedFiles() {
    std::set<std::string> files;
    for (const auto& image : bundleImages) files.insert(bundleFileName(image.name));
    for (const auto& file : presetFiles()) files.insert(file);
    return files;
}

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    const unsigned char* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

Rgba readPng(const std::string& path) {
    Rgba out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGBA;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return {};
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

// The two pixel rows a linearly filtered read at texture coordinate t (from the bottom) mixes.
std::pair<int, int> rowsRead(double t, int height) {
    const double y = t * height - 0.5;
    auto clampRow = [&](int r) { return std::min(height - 1, std::max(0, r)); };
    const int below = clampRow(static_cast<int>(std::floor(y))), above = clampRow(static_cast<int>(std::floor(y)) + 1);
    // Images are stored top row first; textures bottom row first.
    return {height - 1 - below, height - 1 - above};
}

bool sameRow(const Rgba& image, int a, int b) {
    return std::equal(image.at(0, a), image.at(0, a) + image.width * 4, image.at(0, b));
}

// Runs a program with an argument vector (no shell), its output discarded; the exit status, or -1.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(BundleImages, EveryListedNameExistsInTheBundle) {
    std::vector<std::string> missing;
    for (const auto& image : bundleImages) {
        // Names without an extension are asked for as PNG files.
        const bool bare = image.name.find('.') == std::string_view::npos;
        if (Bundle::pathForResource(std::string(image.name), bare ? "png" : "").empty()) missing.emplace_back(image.name);
    }
    for (const auto& file : presetFiles()) {
        if (Bundle::pathForResource(file, "").empty()) missing.push_back(file);
    }
    EXPECT_TRUE(missing.empty()) << "missing from " << Bundle::directory() << ": " << ::testing::PrintToString(missing);
    EXPECT_EQ(presetFiles().size(), 359u);
    EXPECT_FALSE(Bundle::pathForResource("NeutraText-Demi", "otf").empty());
}

TEST(BundleImages, SourcesNameNoImageMissingFromTheList) {
    const std::set<std::string> listed = listedFiles();
    const std::regex literal(R"re("(?:[A-Za-z0-9_@.\-]*/)?([A-Za-z0-9_@\-]+\.(?:png|jpg))")re");
    std::vector<std::string> unlisted;
    for (const char* folder : {"engine", "effects", "masks", "shell", "platform/ui"}) {
        const fs::path root = fs::path(VISTELUNE_SOURCE_DIR) / folder;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const auto ext = it->path().extension();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string text = readAll(it->path());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
                if (!listed.count((*m)[1])) unlisted.push_back(it->path().filename().string() + ": " + (*m)[1].str());
            }
        }
    }
    EXPECT_TRUE(unlisted.empty()) << "add these to tools/resgen/BundleImages.h: " << ::testing::PrintToString(unlisted);
}

// Each coordinate an effect reads must land on two pixel rows of the same curve, and different presets of one
// effect must read different curves.
TEST(BundleImages, CurveRowsFallOnTheCoordinatesTheEffectsRead) {
    std::vector<float> colors;
    for (int mode = 0; mode < 30; ++mode) colors.push_back(static_cast<float>(0.99 - 0.03 * mode));
    std::vector<float> sepia;
    for (int mode = 0; mode < 18; ++mode) sepia.push_back((mode + 0.5f) / 18.0f);
    const struct {
        const char* file;
        std::vector<float> rows;  // one effect's presets, which must all differ
    } cases[] = {
        {"tinta.png", {0.41f, 0.38f, 0.35f, 0.55f, 0.73f}},  // LOMO
        {"tinta.png", {0.0f, 0.35f, 0.17f}},                  // B&W
        {"tint.png", {1.0f, 0.96f, 0.93f, 0.84f, 0.81f, 0.23f, 0.20f, 0.17f}},
        {"bwcurve.png", {1.0f, 0.93f, 0.97f, 0.81f, 0.84f}},
        {"newcolors.png", colors},
        {"effect1.png", colors},
        {"uno.png", colors},
        {"sepia.png", sepia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Rgba image = readPng(Bundle::pathForResource(c.file, ""));
        ASSERT_EQ(image.width, 256);
        ASSERT_GE(image.height, 64);
        std::vector<int> picked;
        for (float t : c.rows) {
            const auto [a, b] = rowsRead(t, image.height);
            EXPECT_TRUE(sameRow(image, a, b)) << "coordinate " << t << " mixes two curves";
            for (int p : picked) EXPECT_FALSE(sameRow(image, p, a)) << "coordinate " << t << " repeats a curve";
            picked.push_back(a);
        }
        // Tone curves: opaque, rising in every channel, spanning a real part of the range.
        for (int row : picked) {
            int span = 0;
            for (int ch = 0; ch < 3; ++ch) {
                for (int x = 1; x < image.width; ++x) ASSERT_GE(image.at(x, row)[ch], image.at(x - 1, row)[ch]);
                span += image.at(255, row)[ch] - image.at(0, row)[ch];
            }
            EXPECT_GT(span, 3 * 100);
            EXPECT_EQ(image.at(0, row)[3], 255);
        }
    }
}

TEST(BundleImages, PixelSizesFollowTheScaleConvention) {
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"proc.png", 400, 320},   // 200 x 160 points at 2x
        {"ia.png", 90, 90},       {"ads.png", 90, 88},  {"fea.png", 68, 68},
        {"border.png", 260, 260}, {"bar.png", 640, 94}, {"color.png", 84, 84},
        {"ww.png", 128, 128},     {"hatch0.png", 256, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rgba image = readPng(Bundle::pathForResource(c.name, ""));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
    }
    // The placeholder is fully transparent; the brushes are opaque in the middle and clear at the corner.
    const Rgba trans = readPng(Bundle::pathForResource("trans.png", ""));
    ASSERT_GT(trans.width, 0);
    for (size_t i = 3; i < trans.pixels.size(); i += 4) ASSERT_EQ(trans.pixels[i], 0);
    for (const char* brush : {"ww.png", "bb.png"}) {
        const Rgba dab = readPng(Bundle::pathForResource(brush, ""));
        ASSERT_GT(dab.width, 0);
        EXPECT_EQ(dab.at(dab.width / 2, dab.height / 2)[3], 255) << brush;
        EXPECT_EQ(dab.at(0, 0)[3], 0) << brush;
    }
}

// A second run of the generator writes the same bytes as the build's run.
TEST(BundleImages, GeneratorIsRepeatable) {
    const fs::path bundle = Bundle::directory();
    const fs::path generator = bundle.parent_path() / "tools" / "resgen" / "resgen";
    if (!fs::exists(generator)) GTEST_SKIP() << "no generator beside " << bundle;
    const fs::path base = fs::temp_directory_path() / ("vl-resgen-" + std::to_string(::getpid()));
    fs::remove_all(base);
    auto generate = [&](const fs::path& out) {
        return run({generator.string(), "--out", out.string(), "--font",
                    (bundle / "fonts" / "NeutraText-Demi.otf").string()});
    };
    ASSERT_EQ(generate(base / "a"), 0);
    ASSERT_EQ(generate(base / "b"), 0);
    // Two runs write the same bytes, those of the build: every named image and the texture lists' files. (The
    // other preset thumbnails are the thumbs tool's.)
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(base / "a" / "images")) {
        const fs::path again = base / "b" / "images" / entry.path().filename();
        EXPECT_EQ(readAll(entry.path()), readAll(again)) << again;
        EXPECT_EQ(readAll(entry.path()), readAll(bundle / "images" / entry.path().filename())) << entry.path();
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(std::size(bundleImages) + presetFiles(true).size()));
    fs::remove_all(base);
}
