#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// LIGHT: five light looks, one program each: the white glow of thresholded highlights, bokeh, light rays and
// two glows. The Feature slider is continuous after the white glow and the two glows, not after bokeh and
// rays (it starts not continuous).
class Glow : public ProgramByPreset {
public:
    Glow();

protected:
    void loadProgram(int mode) override;
    void beforeProgramSwitch() override;
};

}  // namespace vl
