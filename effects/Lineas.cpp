/*
 * Draws line art with a program picked by preset from a table of names, shaped by two size
 * sliders.
 */
#include "effects/Lineas.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vl {

namespace {

// By preset row.
constexpr std::array<std::string_view, 14> kPrograms = {
    "lines0", "lines1", "lines2", "lines3", "lines4", "lines5", "bline2",
    "bline", "whiteslines", "blacklines", "right", "left", "tria1", "blackcubes",
};

}  // namespace

Lineas::Lineas() {
    loadProgram(0);
    modesAmount = 9;
    // Each slider names its uniform here, so this class needs no putValues of its own.
    setSliders({{.caption = "Size 1", .value = &radius, .uniform = "radius"},
                {.caption = "Size 2", .value = &radius2, .uniform = "radius2"}},
               0.7);
}

void Lineas::loadProgram(int mode) {
    // Out-of-range modes take the nearest end: -1 loads "lines0" and 20 loads "blackcubes". The
    // cast gives std::clamp three arguments of one type.
    loadWithBuiltInText(kPrograms[std::clamp(mode, 0, static_cast<int>(kPrograms.size()) - 1)]);
}

}  // namespace vl
