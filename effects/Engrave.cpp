/*
 * Draws one of three engravings, each a table row of three programs, with values from three
 * sliders. The sliders work on the object's own floats, and putValues sends these on.
 */
#include "effects/Engrave.h"

namespace vl {

namespace {

constexpr PassPrograms kPrograms[] = {
    {"sinusa", "bh", "bv"},
    {"circla", "bh", "bv"},
    {"linne", "bh", "bv"},
};

}  // namespace

Engrave::Engrave() : PassTableEffect(kPrograms, 3) {
    modesAmount = 3;
    setSliders({{.caption = "Width", .value = &lineWidth},
                {.caption = "Opacity", .value = &inkOpacity},
                {.caption = "Direction", .value = &direction}});
}

void Engrave::putValues() {
    MultiProgramUI::putValues();
    // The sliders name no uniform, so the values are sent here by hand.
    setUniformIfRead(*this, "radius", lineWidth);
    setUniformIfRead(*this, "radius2", inkOpacity);
    setUniformIfRead(*this, "radius3", direction);
}

}  // namespace vl
