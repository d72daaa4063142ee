/*
 * Sets up a gradient between two picked colours, each entry giving a colour button's starting
 * colour, frame and anchor.
 */
#include "effects/MGradient.h"

namespace vl {

MGradient::MGradient()
    : ColorPickedEffect("mgradient", {{.start = {1, 0, 0, 1}, .buttonFrame = {665, 7, 42, 42}, .anchor = {590, -5, 200, 10}},
                                      {.start = {0, 1, 0, 1}, .buttonFrame = {710, 7, 42, 42}, .anchor = {630, -5, 200, 10}}}) {
    modesAmount = 5;
    featuresAmount = 1;
}

}  // namespace vl
