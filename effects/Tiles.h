#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// TILES: three tilings in one program that reads the preset, and a fourth (cracked glass) in a program of its
// own; the Feature slider sets the tile size.
class Tiles : public ProgramByPreset {
public:
    Tiles();

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
