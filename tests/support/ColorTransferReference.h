#pragma once

#include "platform/graphics/Image.h"

namespace vl::reference {

// The transfer computed the plain way, single-threaded: a value table of one double per byte for both images,
// statistics from the tables, then every source pixel transferred from its table entry.
ImagePtr colorTransferReference(const Image& source, const Image& target);

}  // namespace vl::reference
