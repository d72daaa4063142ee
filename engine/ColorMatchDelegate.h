#pragma once

#include <functional>

#include "platform/graphics/Image.h"
#include "platform/graphics/Photo.h"
#include "platform/graphics/RowSink.h"

namespace vl {

// Who takes the second photo the MATCH effect's user picks, as the picker handed it over (not yet decoded).
class ColorMatchDelegate {
public:
    virtual ~ColorMatchDelegate() = default;
    virtual void setSecondImage(const PhotoPtr& photo) = 0;
};

// Gives an image when asked, or null when it cannot (and says why in the log).
using ImageLoader = std::function<ImagePtr()>;

// Hands a picture's rows to the sink as they are decoded; false when it cannot (and says why in the log).
using RowStreamer = std::function<bool(RowSink& sink)>;

// The colour transfer the renderer's worker runs: the source recoloured towards the target, the source given as a
// loader and the target as a stream of rows, so that the transfer can load the two at once and take the target's
// statistics as it decodes. The effects subsystem installs it at start-up, so the engine names no effect class;
// null until then.
using ColorTransferFunction = ImagePtr (*)(const ImageLoader& source, const RowStreamer& target);
void installColorTransfer(ColorTransferFunction transfer);
ColorTransferFunction installedColorTransfer();

}  // namespace vl
