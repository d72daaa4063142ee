#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// SHARPEN: an unsharp mask whose Feature slider sets the amount. The first preset (`maska`) sharpens edges
// only and leaves flat areas and noise alone; the other four (`sharpen`) read the preset as "mode".
class Sharpen : public ProgramByPreset {
public:
    Sharpen();

protected:
    void loadProgram(int mode) override;
};

}  // namespace vl
