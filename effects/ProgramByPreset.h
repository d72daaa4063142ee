#pragma once

#include <string>

#include "effects/MultiProgramUI.h"

namespace vl {

// A preset effect whose program depends on the preset: every choice, also of the preset already chosen,
// deletes the program, builds the one of the new mode and renders.
class ProgramByPreset : public MultiProgramUI {
public:
    void modePicked(const std::string& text) override;

protected:
    // The GLSL of the program for a mode; any integer may come, the list's rows are 0 up.
    virtual std::string programText(int mode) const = 0;
    // After mode and the pass are set, before the old program goes.
    virtual void beforeProgramSwitch() {}
    // Once the new program is built, before the render.
    virtual void afterProgramSwitch() {}
    // For the subclass's constructor: the program of mode 0, which the effect starts with.
    void loadStartProgram() { loadWithShaderString(programText(0)); }
};

}  // namespace vl
