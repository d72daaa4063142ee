#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// MULTI: a mirror (the first preset) and a mirrored repeat (the second), each its own program; the Feature
// slider moves the mirrored part or sets the number of repeats.
class Dual : public ProgramByPreset {
public:
    Dual();

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
