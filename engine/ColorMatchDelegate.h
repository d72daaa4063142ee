#pragma once

#include "platform/graphics/Image.h"

namespace vl {

// Who takes the second photo the MATCH effect's user picks.
class ColorMatchDelegate {
public:
    virtual ~ColorMatchDelegate() = default;
    virtual void setSecondImage(const ImagePtr& photo) = 0;
};

// The colour transfer the renderer's worker runs (source recoloured towards target). The effects subsystem
// installs it at start-up, so the engine names no effect class; null until then.
using ColorTransferFunction = ImagePtr (*)(const ImagePtr& source, const ImagePtr& target);
void installColorTransfer(ColorTransferFunction transfer);
ColorTransferFunction installedColorTransfer();

}  // namespace vl
