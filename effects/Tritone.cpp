/*
 * Sets up the tritone program with three colour buttons, starting at red, blue and green and
 * placed 45 units apart, under the preset name "gradient".
 */
#include "effects/Tritone.h"

namespace vl {

Tritone::Tritone()
    : ColorPickedEffect("tritone",
                        {{.start = {1, 0, 0, 1}, .buttonFrame = {865, 7, 42, 42}, .anchor = {790, -5, 200, 10}},
                         {.start = {0.2f, 0.5f, 1.0f, 1}, .buttonFrame = {910, 7, 42, 42}, .anchor = {830, -5, 200, 10}},
                         {.start = {0.2f, 1.0f, 0.2f, 1}, .buttonFrame = {955, 7, 42, 42}, .anchor = {870, -5, 200, 10}}}) {
    presetName = "gradient";
}

}  // namespace vl
