#pragma once

#include "effects/CurvePassEffect.h"

namespace vl {

// What COLORS, COLORS II and COLORS III share: thirty grades, preset r reading the row 0.99 - 0.03 r of the
// class's curve image, through one text that is loaded when the effect is made and again in every pass.
class ColorGrade : public CurvePassEffect {
public:
    // From the stored mode; the index is not used.
    float getCoordForPos(int index) override;

protected:
    ColorGrade(const char* text, int presetsFlag);
};

}  // namespace vl
