#pragma once

#include "platform/graphics/Image.h"

namespace vl {

// The image (its orientation applied) resampled to exactly w x h pixels with a high-quality filter, in
// premultiplied space; same scale, orientation Up. Null (and a log line) for a size that is not positive or too large.
ImagePtr resizeImage(const Image& image, int w, int h);

}  // namespace vl
