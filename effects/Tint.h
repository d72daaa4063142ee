#pragma once

#include <string>

#include "effects/CurveRowEffect.h"

namespace vl {

// TINT: presets 1 to 8 read a curve row through `xtintad`; presets 9 to 17 run the prologue `introtinta`
// with the body `tintu`, which reads no row. Every preset choice rebuilds the program.
class Tint : public CurveRowEffect {
public:
    Tint();
    void modePicked(const std::string& text) override;
    void putValues() override;
};

}  // namespace vl
