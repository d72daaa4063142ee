/*
 * Turns the preset into a curve row by formula: mode 0 reads 0.99, mode 29 reads 0.12.
 */
#include "effects/ColorGrade.h"

namespace vl {

ColorGrade::ColorGrade(const char* text, int presetsFlag) : CurvePassEffect({{text}}) {
    loadWithBuiltInText(text);
    modesAmount = presetsFlag;
}

float ColorGrade::getCoordForPos(int /*index*/) { return static_cast<float>(0.99 - 0.03 * static_cast<double>(mode)); }

}  // namespace vl
