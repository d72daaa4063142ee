// Shader data at its own pixel size (scale 1): the transparent placeholder, effect textures, hatching, brushes.

#include <algorithm>
#include <cmath>

#include "tools/resgen/Noise.h"
#include "tools/resgen/Registry.h"

namespace vl::resgen {
namespace {

// Fully transparent: the placeholder working texture and the auxiliary texture of effects without one.
Canvas trans() {
    Canvas canvas(16, 16);
    canvas.paintPixels([](int, int, double* rgba) { rgba[3] = 0.0; });
    return canvas;
}

}  // namespace

void addTextures(Registry& registry) {
    registry.add("trans.png", trans);
}

}  // namespace vl::resgen
