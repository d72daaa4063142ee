#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// LINES: fourteen line-art looks, one program each. "Size 1" sets the spacing of the lines and "Size 2" their
// weight; both sit in the popover behind the Feature button although the effect has no Feature slider.
class Lineas : public ProgramByPreset {
public:
    Lineas();

protected:
    void loadProgram(int mode) override;

private:
    float radius2 = 1;  // the Size 2 slider's value, sent as "radius2"
};

}  // namespace vl
