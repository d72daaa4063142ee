#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Image.h"
#include "tools/resgen/Thumbnails.h"

namespace vl {
class ES2Renderer;
class View;
}  // namespace vl

namespace vl::thumbs {

// Draws a preset thumbnail with the engine: the effect the dispatch makes for the row's mode name, fresh, with
// the preset's row picked, over a square photo; the composite's read-back is the thumbnail. An effect the
// dispatch does not know yet keeps the neutral tile. An effect that blends a second photo over the picture is
// given a colour wash running from dark and cool to light and warm, so each of its modes shows what it does to
// shadows, highlights and colours. One GL context and one renderer serve every thumbnail.
class EngineThumbnailRenderer : public resgen::ThumbnailRenderer {
public:
    // Null (and a log line) without a GL context or a photo. The renderer's working-image file goes to
    // workFolder.
    static std::unique_ptr<EngineThumbnailRenderer> create(const ImagePtr& photo, const std::string& workFolder);
    ~EngineThumbnailRenderer() override;

    bool render(const resgen::PresetThumbnail& preset, resgen::Canvas& canvas) override;
    // The composite of the named effect at that preset row, thumbnail-sized; null when the dispatch has no
    // row for the name.
    ImagePtr renderPreset(std::string_view modeName, int row);

    // The centre square of a photo resampled to pixels x pixels, scale 1: the engine's picture size is in
    // points, so a 2x thumbnail is rendered as a picture of its pixel size.
    static ImagePtr squarePhoto(const Image& photo, int pixels);

private:
    EngineThumbnailRenderer();

    std::unique_ptr<ES2Renderer> renderer_;
    std::shared_ptr<View> bar_;  // stands for the slides bar the effects build their controls into
    ImagePtr secondPhoto_;       // the wash, at the photo's size
    resgen::NeutralThumbnailRenderer neutral_;
};

}  // namespace vl::thumbs
