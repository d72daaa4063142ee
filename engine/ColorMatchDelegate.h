#pragma once

#include <functional>

#include "platform/graphics/Image.h"
#include "platform/graphics/Photo.h"

namespace vl {

// Who takes the second photo the MATCH effect's user picks, as the picker handed it over (not yet decoded).
class ColorMatchDelegate {
public:
    virtual ~ColorMatchDelegate() = default;
    virtual void setSecondImage(const PhotoPtr& photo) = 0;
};

// Gives an image when asked, or null when it cannot (and says why in the log).
using ImageLoader = std::function<ImagePtr()>;

// The colour transfer the renderer's worker runs: the source recoloured towards the target, each given as a
// loader so that the transfer can load the two at once. The effects subsystem installs it at start-up, so the
// engine names no effect class; null until then.
using ColorTransferFunction = ImagePtr (*)(const ImageLoader& source, const ImageLoader& target);
void installColorTransfer(ColorTransferFunction transfer);
ColorTransferFunction installedColorTransfer();

}  // namespace vl
