#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// TINT: presets 1 to 8 read a curve row through `xtintad`; presets 9 to 17 run the prologue `introtinta`
// with the body `tintu`, which reads no row. Every preset choice rebuilds the program.
class Tint : public ProgramByPreset {
public:
    Tint();
    void putValues() override;

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
