// The layers depend downwards only: shell -> masks, effects -> engine -> platform. Every #include of the
// libraries' sources is read and checked against what its folder may use; the engine takes of the toolkit
// only its views, and reaches effects, mask panels, services and the shell through interfaces of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row of the rule table. The folder carries no trailing slash, since layerOf adds it. A prefix
// ending in a slash admits a whole folder, one that names a header admits that header.
struct Layer {
    std::string folder;                // sources under it follow the rule
    std::vector<std::string> uses;     // include prefixes it may name
};

// Leaves out platform/front/, so effects and masks may not name it; the shell row adds it for
// itself. Must stay above kLayers, whose initialiser reads it.
const std::vector<std::string> kPlatform = {"platform/base/", "platform/graphics/", "platform/gl/", "platform/ui/",
                                            "platform/services/"};

// Takes a by value, so the append works on a copy and kPlatform is the same for the next row.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each folder lists itself, because includes within a folder are checked too. The rows also decide
// what is walked: a folder without a row is not read at all.
const std::vector<Layer> kLayers = {
    {"platform/base", {"platform/base/"}},
    {"platform/graphics", {"platform/base/", "platform/graphics/"}},
    {"platform/gl", {"platform/base/", "platform/graphics/", "platform/gl/"}},
    {"platform/ui", {"platform/base/", "platform/graphics/", "platform/ui/"}},
    {"platform/services", {"platform/base/", "platform/graphics/", "platform/ui/", "platform/services/"}},
    {"platform/front", {"platform/base/", "platform/graphics/", "platform/ui/", "platform/front/"}},
    {"engine",
     {"platform/base/", "platform/graphics/", "platform/gl/", "platform/ui/View.h", "platform/ui/Touch.h",
      "platform/ui/Event.h", "engine/"}},
    {"effects", with(kPlatform, {"engine/", "effects/"})},
    {"masks", with(kPlatform, {"engine/", "masks/"})},
    {"shell", with(kPlatform, {"platform/front/", "engine/", "effects/", "masks/", "shell/"})},
};

// Compares with the slash added, so "engine" covers "engine/X.cpp" but not "engine2/X.cpp". The
// pointer goes into kLayers and is null when no row fits.
const Layer* layerOf(const std::string& source) {
    for (const Layer& layer : kLayers)
        if (source.rfind(layer.folder + "/", 0) == 0) return &layer;
    return nullptr;
}

// Why source (a path under the source root) may not include target, or "" when it may.
std::string violation(const std::string& source, const std::string& target) {
    const Layer* layer = layerOf(source);
    if (!layer) return "";
    // Has to come before the prefixes: "engine/../shell/X.h" starts with an allowed one and would
    // pass.
    if (target.find("..") != std::string::npos) return "climbs out of its folder";
    for (const std::string& prefix : layer->uses)
        if (target.rfind(prefix, 0) == 0) return "";
    // A bare "View.h" ends here as well, even from the same folder: includes are written from the
    // source root.
    return "points up or sideways from " + layer->folder;
}

// Returns the quoted names in file order; includes in angle brackets do not match. No preprocessor
// runs, so both branches of an #if count.
std::vector<std::string> includesOf(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
    }
    return out;
}

// The paths are plain strings and no file is opened. EXPECT_NE against "" accepts either reason
// for the refusal.
TEST(IncludeLayersTest, TheRuleFlagsAnIncludeThatPointsUp) {
    EXPECT_EQ(violation("engine/ES2Renderer.cpp", "engine/Effect.h"), "");
    EXPECT_EQ(violation("engine/EAGLView.h", "platform/ui/View.h"), "");
    EXPECT_NE(violation("engine/ES2Renderer.cpp", "effects/MultiProgramUI.h"), "");
    EXPECT_NE(violation("engine/ES2RendererApply.cpp", "platform/services/SharingSheet.h"), "");
    EXPECT_NE(violation("engine/EAGLView.cpp", "platform/ui/CropView.h"), "");
    EXPECT_NE(violation("engine/EAGLView.cpp", "../shell/EditorLinks.h"), "");
    EXPECT_NE(violation("platform/ui/View.cpp", "platform/services/Aes.h"), "");
    EXPECT_NE(violation("effects/Flip.cpp", "masks/Mask.h"), "");
    EXPECT_EQ(violation("shell/DetailViewController.cpp", "masks/MaskManagerView.h"), "");
}

TEST(IncludeLayersTest, NoSourceIncludesALayerAboveIt) {
    const fs::path root = VISTELUNE_SOURCE_DIR;
    std::vector<std::string> found;
    // Counts the includes read, because a walk that found nothing would leave the list empty and
    // pass.
    size_t checked = 0;
    for (const Layer& layer : kLayers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
            const fs::path ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Relative to the root and with forward slashes, the form layerOf compares with.
            const std::string source = fs::relative(entry.path(), root).generic_string();
            for (const std::string& target : includesOf(entry.path())) {
                ++checked;
                // Collected rather than asserted here, so one run reports all the offending
                // includes together.
                if (std::string why = violation(source, target); !why.empty())
                    found.push_back(source + " includes " + target + ": " + why);
            }
        }
    }
    EXPECT_GT(checked, 500u);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
