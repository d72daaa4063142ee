/*
 * Sets up a two-preset, one-feature effect around one fixed black colour.
 */
#include "effects/ColorVignette.h"

namespace vl {

ColorVignette::ColorVignette() : ColorPickedEffect("xvignette", {{.start = Color::black(), .picked = false}}) {
    modesAmount = 2;
    featuresAmount = 1;
}

}  // namespace vl
