#pragma once

#include "effects/PassTableEffect.h"

namespace vl {

// DENOISE: an edge-preserving denoiser, then "aa"; only the Opacity slider.
class LUDenoise : public PassTableEffect {
public:
    LUDenoise();
};

}  // namespace vl
