#pragma once

#include "platform/graphics/Image.h"

namespace vl {

// RGB histogram matching: each channel of the source is remapped so that its cumulative histogram follows the
// destination's. Kept beside ColorTransfer; nothing sends it work today.
class ColorMatcher {
public:
    // A new image with the source's geometry; null when either image is missing.
    ImagePtr processImages(const ImagePtr& source, const ImagePtr& destination) const;
};

}  // namespace vl
