#pragma once

#include "platform/graphics/Image.h"

namespace vl {

// A new Up image whose pixels are turned (and mirrored) as the image's orientation flag says; same scale.
ImagePtr applyOrientation(const Image& image);

// Whether the orientation swaps width and height.
bool orientationSwapsAxes(ImageOrientation orientation);

}  // namespace vl
