/*
 * Sets up one program that serves all four edge presets.
 */
#include "effects/Edges.h"

namespace vl {

Edges::Edges() {
    loadWithBuiltInText("xedges");
    modesAmount = 4;
    featuresAmount = 1;
}

}  // namespace vl
