#pragma once

#include "engine/Matrix4.h"

namespace vl {

// What a composite mixes by: the current effect's opacity and what limits it, taken from the effect and the mask
// panels when a composite is asked for. The screen pass draws with the one taken last, so a pan, a zoom or the
// processing overlay shows the picture that composite made.
struct CompositeState {
    enum class Limit { None, Shapes, Brush };

    static mat4 noMasks() {
        mat4 block;
        float* f = block.Pointer();
        for (int i = 0; i < 16; ++i) f[i] = -1.0f;
        return block;
    }

    float opacity = 1.0f;
    Limit limit = Limit::None;
    bool invertBrush = false;
    bool invertShapes = false;
    bool drawMask = false;  // the shape masks' outlines; never on a final render
    mat4 maskData = noMasks();  // the mask block
    float selectedMask = -1.0f;
};

}  // namespace vl
