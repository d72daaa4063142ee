#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// HIGH: four local-contrast looks, each the prologue `intro` with its own body (`hdr0` to `hdr3`); the
// Feature slider sets the strength and acts only when lifted.
class HDR : public ProgramByPreset {
public:
    HDR();
    void initializeSliders(View* strip) override;

protected:
    void loadProgram(int mode) override;
    void beforeProgramSwitch() override;
};

}  // namespace vl
