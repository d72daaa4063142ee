// resgen: draws the bundle's images into the build tree's bundle folder (the preset thumbnails are the thumbs
// tool's).
//
//   resgen --out <bundle folder> --font <font file>
//   resgen --contact-sheet <page.png> --bundle <bundle folder>
//
// Everything is deterministic (fixed seeds, no time stamps): two runs write identical files.
// Naming: each image is written under the name the code asks for; a name without an extension is a PNG file.
// Scale: UI images are drawn at twice their point size and loaded with scale 2 (a 45 x 45 point button is
// 90 x 90 pixels); textures, curves, brushes and hatching images are at their pixel size and loaded with scale 1.
// Images go to <bundle>/images.

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "effects/PresetLists.h"
#include "tools/resgen/BundleImages.h"
#include "tools/resgen/ContactSheet.h"
#include "tools/resgen/Registry.h"
#include "tools/resgen/Text.h"

using namespace vl::resgen;

namespace {

struct Job {
    std::string path;
    const Painter* painter;
};

bool runJobs(const std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!(*jobs[i].painter)().write(jobs[i].path)) ok = false;
        }
    };
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return ok;
}

int generate(const std::string& out, const std::string& font) {
    if (!Text::loadFont(font)) return 1;
    Registry registry;
    addCurves(registry);
    addTextures(registry);
    addInterface(registry);

    std::vector<Job> jobs;
    int missing = 0;
    auto plan = [&](const std::string& file) {
        if (const Painter* painter = registry.find(file)) {
            jobs.push_back({out + "/images/" + file, painter});
        } else {
            std::fprintf(stderr, "resgen: nothing draws %s\n", file.c_str());
            ++missing;
        }
    };
    for (const auto& image : bundleImages) plan(bundleFileName(image.name));
    // The texture lists' thumbnails are the textures the effects load.
    for (const auto& list : vl::PresetLists::all())
        if (vl::PresetLists::sendsFileName(list.name))
            for (const auto& file : list.files) plan(file);
    if (missing) return 1;
    if (!runJobs(jobs)) return 1;
    std::printf("resgen: %zu images\n", jobs.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (args.count("--contact-sheet")) {
        const std::string bundle = args.count("--bundle") ? args["--bundle"] : "bundle";
        const std::string font = args.count("--font") ? args["--font"] : bundle + "/fonts/NeutraText-Demi.otf";
        if (!Text::loadFont(font)) return 1;
        return writeContactSheet(bundle, args["--contact-sheet"]) ? 0 : 1;
    }
    if (!args.count("--out") || !args.count("--font")) {
        std::fprintf(stderr,
                     "usage: resgen --out <bundle folder> --font <font file>\n"
                     "       resgen --contact-sheet <page.png> [--bundle <bundle folder>] [--font <font file>]\n");
        return 2;
    }
    return generate(args["--out"], args["--font"]);
}
