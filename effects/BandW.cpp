#include "effects/BandW.h"

#include <array>

#include "effects/CurveRows.h"

namespace vl {

namespace {

// Curve rows of "tinta.png" by mode.
constexpr std::array<float, 6> mbw = {0.0f, 0.0f, 0.0f, 0.0f, 0.35f, 0.17f};

}  // namespace

BandW::BandW() : CurvePassEffect({{"fakebw", false}, {"bw"}, {nullptr}}) { modesAmount = 5; }

float BandW::getCoordForPos(int index) { return mbw[tableRow(index, mbw.size())]; }

}  // namespace vl
