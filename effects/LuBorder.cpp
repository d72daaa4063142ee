/*
 * Sets up a border with one colour button, starting at black, and a Feature slider.
 */
#include "effects/LuBorder.h"

namespace vl {

LuBorder::LuBorder()
    : ColorPickedEffect("borders", {{.start = Color::black(), .buttonFrame = {865, 7, 42, 42}, .anchor = {780, -5, 200, 10}}}) {
    featuresAmount = 1;
    presetName = "border";
}

}  // namespace vl
