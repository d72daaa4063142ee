#pragma once

namespace vl {

// Which way up the device is held; screens say which of these they keep their layout for.
enum class InterfaceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

}  // namespace vl
