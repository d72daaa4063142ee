// thumbs: writes the preset thumbnails, rendered by the engine.
//
//   thumbs --bundle <bundle folder> --photo <photo> --neutral-list <file> --work <folder>
//
// Needs the bundle as resgen and the resource copy leave it (shaders, settings, font, images). Each preset is
// its effect made fresh through the dispatch, its row picked, over the photo's centre square at 240 x 240
// pixels (120 x 120 points at 2x); an effect the dispatch does not know yet gets resgen's neutral tile and is
// listed. The renderer's working-image file goes to the work folder. Deterministic: one software GL context,
// no time stamps, so two runs write identical files.

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/base/Bundle.h"
#include "platform/graphics/ImageDecoder.h"
#include "effects/PresetLists.h"
#include "tools/resgen/Text.h"
#include "tools/thumbs/EngineThumbnailRenderer.h"
#include "tools/thumbs/PresetThumbnails.h"

using namespace vl;

namespace {

// The effects still drawn as neutral tiles, in list order, from the neutral list ("file list effect" lines; a
// mode name may hold spaces).
std::string neutralEffects(const std::string& neutralList) {
    std::set<std::string> seen;
    std::string names;
    std::ifstream in(neutralList);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) continue;
        const std::string effect = line.substr(second + 1);
        if (!seen.insert(effect).second) continue;
        names += names.empty() ? "" : ", ";
        names += effect;
    }
    return names;
}

int run(const std::string& bundle, const std::string& photoPath, const std::string& neutralList,
        const std::string& work) {
    Bundle::overrideDirectory(bundle);
    const std::string font = Bundle::pathForResource("NeutraText-Demi", "otf");
    if (font.empty() || !resgen::Text::loadFont(font)) {
        std::fprintf(stderr, "thumbs: no font NeutraText-Demi.otf in %s\n", bundle.c_str());
        return 1;
    }
    const ImagePtr photo = ImageDecoder::decodeFile(photoPath);
    const ImagePtr square = photo ? thumbs::EngineThumbnailRenderer::squarePhoto(*photo, resgen::thumbnailPixels)
                                  : nullptr;
    auto renderer = thumbs::EngineThumbnailRenderer::create(square, work);
    if (!renderer) {
        std::fprintf(stderr, "thumbs: cannot render with the engine (photo %s)\n", photoPath.c_str());
        return 1;
    }
    const std::vector<resgen::PresetThumbnail> presets = thumbs::presetThumbnails();
    const int neutral = resgen::writeThumbnails(*renderer, presets, bundle + "/thumbnails", neutralList);
    if (neutral < 0) return 1;
    int rendered = 0;
    for (const auto& preset : presets) rendered += PresetLists::sendsFileName(preset.list) ? 0 : 1;
    std::printf("thumbs: %d of %d preset thumbnails rendered by the engine; %d still neutral tiles (listed in %s)\n",
                rendered - neutral, rendered, neutral, neutralList.c_str());
    if (neutral > 0) std::printf("thumbs: effects still to come: %s\n", neutralEffects(neutralList).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (!args.count("--bundle") || !args.count("--photo") || !args.count("--neutral-list") || !args.count("--work")) {
        std::fprintf(stderr,
                     "usage: thumbs --bundle <bundle folder> --photo <photo> --neutral-list <file> --work <folder>\n");
        return 2;
    }
    return run(args["--bundle"], args["--photo"], args["--neutral-list"], args["--work"]);
}
