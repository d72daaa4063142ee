#include "effects/Tint.h"

#include <array>

#include "effects/CurveRows.h"

namespace vl {

namespace {

// Curve rows of "tint.png": modes 0 to 4, then modes 5 to 7.
constexpr std::array<float, 5> tint = {1.0f, 0.96f, 0.93f, 0.84f, 0.81f};
constexpr std::array<float, 3> tint3 = {0.23f, 0.20f, 0.17f};

// From this mode on the prologue program draws.
constexpr int firstPrologueMode = static_cast<int>(tint.size() + tint3.size());

}  // namespace

Tint::Tint() {
    loadProgram(0);
    modesAmount = 10;
}

void Tint::loadProgram(int mode) {
    if (mode < firstPrologueMode)
        loadWithBuiltInText("xtintad");
    else
        loadWithBuiltInText({"introtinta", "tintu"});
}

void Tint::putValues() {
    MultiProgramUI::putValues();
    if (mode >= static_cast<float>(firstPrologueMode)) return;  // the prologue program reads no row
    const size_t row = tableRow(presetIndex(mode), firstPrologueMode);
    setUniform("curveCoord", row < tint.size() ? tint[row] : tint3[row - tint.size()]);
}

}  // namespace vl
