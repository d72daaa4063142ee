#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// DEFORMS: a little planet (the first preset, its own program) and four lens deformations of one program that
// reads the preset; the centred Feature slider sets each look's main parameter.
class Deforms : public ProgramByPreset {
public:
    Deforms();
    void initializeSliders(View* strip) override;

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
