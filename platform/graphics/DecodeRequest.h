#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/graphics/ImageLimits.h"

namespace vl {

// What a decoder is asked for, in stored pixels (before the orientation flag is applied): at least
// minWidth x minHeight wherever the picture holds that many (0 x 0: the whole picture at its full size), and
// whether the fast transforms will do (grid thumbnails; never for a working image). A reduced picture stays
// within kMaxImagePixels even where that gives a little less than asked; a full-size one beyond it is refused.
struct DecodeRequest {
    int minWidth = 0;
    int minHeight = 0;
    bool fast = false;

    bool fullSize() const { return minWidth <= 0 || minHeight <= 0; }
};

// The largest whole factor by which a w x h picture can be averaged down and still give what the request asks
// (1 for the full size), raised where the result would exceed the pixel cap. At most 4096, so that a block's
// sums fit 32 bits.
inline int reductionFactor(int w, int h, const DecodeRequest& request) {
    if (request.fullSize()) return 1;
    int k = std::clamp(std::min(w / request.minWidth, h / request.minHeight), 1, 4096);
    while (k < 4096 && !imageSizeAllowed((int64_t(w) + k - 1) / k, (int64_t(h) + k - 1) / k)) ++k;
    return k;
}

}  // namespace vl
