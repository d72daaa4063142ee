#include "effects/Duotone.h"

#include <array>

#include "effects/CurveRows.h"

namespace vl {

namespace {

// Curve rows of "bwcurve.png" by mode.
constexpr std::array<float, 5> mtone = {1.0f, 0.93f, 0.97f, 0.81f, 0.84f};

}  // namespace

Duotone::Duotone() : CurvePassEffect({{"fakeduo", false}, {"duotone"}, {nullptr}}) { modesAmount = 1; }

float Duotone::getCoordForPos(int index) { return mtone[tableRow(index, mtone.size())]; }

}  // namespace vl
