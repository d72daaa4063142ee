/*
 * Draws preset thumbnails and writes them to a folder, with a text list of those that are only
 * neutral tiles. writeThumbnails() gives the renderer a fresh canvas per preset and writes it
 * whatever render() returns; that result only decides whether the preset is counted and listed.
 * NeutralThumbnailRenderer draws the numbered tile for every preset and so returns false each
 * time.
 */
#include "tools/resgen/Thumbnails.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "effects/PresetLists.h"
#include "tools/resgen/Text.h"

namespace vl::resgen {

void drawNeutralTile(Canvas& canvas, const std::string& label, const std::string& caption) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.36, 0.38, 0.40);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.22, 0.23, 0.25);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    // A quiet picture sign: frame, hill and sun, so the tile reads as "a photo goes here".
    cairo_set_line_width(cr, w / 60);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_rectangle(cr, w * 0.25, h * 0.3, w * 0.5, h * 0.38);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.27, h * 0.66);
    cairo_line_to(cr, w * 0.42, h * 0.48);
    cairo_line_to(cr, w * 0.52, h * 0.58);
    cairo_line_to(cr, w * 0.6, h * 0.5);
    cairo_line_to(cr, w * 0.73, h * 0.66);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, w * 0.62, h * 0.38, w * 0.04, 0, 6.2832);
    cairo_fill(cr);
    if (!label.empty()) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        Text::draw(cr, label, w / 2, h * 0.8, h * 0.12);
    }
    if (!caption.empty()) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        Text::draw(cr, caption, w / 2, h * 0.9, h * 0.07);
    }
}

bool NeutralThumbnailRenderer::render(const PresetThumbnail& preset, Canvas& canvas) {
    const std::string& effect = preset.effect.empty() ? preset.list : preset.effect;
    // Rows count from 0 but labels from 1, and the list's name is the caption where no effect is
    // given.
    drawNeutralTile(canvas, std::to_string(preset.row + 1), effect);
    return false;
}

int writeThumbnails(ThumbnailRenderer& renderer, const std::vector<PresetThumbnail>& presets,
                    const std::string& folder, const std::string& neutralList) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream list(neutralList, std::ios::trunc);
    int neutral = 0;
    bool ok = static_cast<bool>(list);
    for (const auto& preset : presets) {
        // Skipped before anything is drawn, so these presets are neither counted nor listed.
        if (PresetLists::sendsFileName(preset.list)) continue;
        Canvas canvas(thumbnailPixels, thumbnailPixels);
        if (!renderer.render(preset, canvas)) {
            ++neutral;
            // The dash keeps the third field filled when there is no effect.
            list << preset.file << ' ' << preset.list << ' ' << (preset.effect.empty() ? "-" : preset.effect) << '\n';
        }
        // write() stands before && so that one failure does not stop later files from being
        // written, while ok stays false.
        ok = canvas.write(folder + "/" + preset.file) && ok;
    }
    // A list file that could not be opened also gives -1, though the images are still drawn and
    // written.
    return ok ? neutral : -1;
}

}  // namespace vl::resgen
