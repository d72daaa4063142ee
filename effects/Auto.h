#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// AUTO: three automatic corrections of a badly exposed or colour-cast photo, one program each (`xfake`,
// `autot`, `ljus`), measured from a few fixed points of the picture.
class Auto : public ProgramByPreset {
public:
    Auto();

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
