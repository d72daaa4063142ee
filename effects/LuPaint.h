#pragma once

#include <functional>

#include "effects/PassTableEffect.h"

namespace vl {

// PAINTERLY: a Kuwahara-style paint. On a tablet with a camera it has two presets of three passes (the paint
// inked along its edges; a wet paint cleaned by "aa"); anywhere else no preset button and one pass of the
// first paint.
class LuPaint : public PassTableEffect {
public:
    // tabletWithCamera is asked anew at construction and at every pass count.
    explicit LuPaint(std::function<bool()> tabletWithCamera = isTabletWithCamera);
    float getTotalPasses() override;

    // A device that names itself a tablet and whose photo picker has a camera.
    static bool isTabletWithCamera();

private:
    std::function<bool()> tabletWithCamera_;
};

}  // namespace vl
