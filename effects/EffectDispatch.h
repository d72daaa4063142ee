#pragma once

namespace vl {

// Installs the dispatch table (mode name -> effect class, auxiliary image, overlay, extras) and the colour
// transfer of the renderer's worker into the engine.
// The application calls it once at start, before the first effect is chosen.
void installEffectDispatch();

}  // namespace vl
