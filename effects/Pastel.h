#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// PASTEL: twenty soft, lifted, desaturated looks; presets 1 to 5 run `pastel`, presets 6 to 20 `pastel2`
// after the plain prologue `intropastel`. A choice leaves the pass number alone.
class Pastel : public ProgramByPreset {
public:
    Pastel();

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
