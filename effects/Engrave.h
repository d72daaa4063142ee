#pragma once

#include "effects/PassTableEffect.h"

namespace vl {

// ENGRAVE: three line engravings whose lines swell with the picture's darkness (waves, circles, straight
// lines), softened by a two-pass blur. Its own popover: "Width" (line spacing, sent as "radius"), "Opacity"
// (how much of the picture's colour the ink keeps, "radius2") and "Direction" ("radius3").
class Engrave : public PassTableEffect {
public:
    Engrave();
    // The base's uniforms, then "radius", "radius2" and "radius3" from the three sliders.
    void putValues() override;

private:
    float lineWidth = 1, inkOpacity = 1, direction = 1;
};

}  // namespace vl
