// The panel slider's grown touch area.

#include <gtest/gtest.h>

#include "platform/ui/PanelSlider.h"

namespace vl {
namespace {

// Points are in the slider's own coordinates, so its origin (20, 50) plays no part: y runs from
// -10 up to but not including 20, x from 0 up to but not including 200.
TEST(PanelSlider, TakesTouchesTenPointsAboveAndBelow) {
    auto slider = PanelSlider::create({20, 50, 200, 10});
    struct Case {
        Point p;
        bool inside;
    };
    for (Case c : {Case{{100, -9}, true}, Case{{100, -10}, true}, Case{{100, -11}, false}, Case{{100, 19}, true},
                   Case{{100, 20}, false}, Case{{-1, 5}, false}, Case{{0, 5}, true}, Case{{200, 5}, false}})
        EXPECT_EQ(slider->pointInside(c.p, nullptr), c.inside) << c.p.x << ", " << c.p.y;
}

}  // namespace
}  // namespace vl
