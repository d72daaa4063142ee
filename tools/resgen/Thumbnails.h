#pragma once

#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"

namespace vl::resgen {

// One preset's thumbnail: its file, its list, the effect (mode name) whose presets the list holds ("" where
// no effect names it) and its row. Row r of a list shows that list's preset r.
struct PresetThumbnail {
    std::string file;
    std::string list;
    std::string effect;
    int row;
};

// Preset thumbnails are 120 x 120 points, drawn at 2x.
constexpr int thumbnailPixels = 240;

// Draws the thumbnail of one preset. The generator's own renderer has no engine and draws every preset as a
// neutral numbered tile; a renderer linked with the engine draws the effect at that preset over a photo and
// falls back to the neutral tile for effects that do not exist yet.
class ThumbnailRenderer {
public:
    virtual ~ThumbnailRenderer() = default;
    // True when the canvas shows the preset itself, false when it is the neutral tile.
    virtual bool render(const PresetThumbnail& preset, Canvas& canvas) = 0;
};

class NeutralThumbnailRenderer : public ThumbnailRenderer {
public:
    bool render(const PresetThumbnail& preset, Canvas& canvas) override;
};

// The neutral tile: "t1.jpg" without a number, a preset's tile with its list and row.
void drawNeutralTile(Canvas& canvas, const std::string& label, const std::string& caption);

// Writes the thumbnail of every preset, but those of the texture lists (their thumbnails are the textures
// themselves), into folder and the list of those still neutral into neutralList (one "file list effect"
// line each). Returns the number still neutral, or -1 when a file failed.
int writeThumbnails(ThumbnailRenderer& renderer, const std::vector<PresetThumbnail>& presets,
                    const std::string& folder, const std::string& neutralList);

}  // namespace vl::resgen
