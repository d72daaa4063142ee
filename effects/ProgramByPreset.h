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
    // Loads the program of a mode; any integer may come, the list's rows are 0 up. The subclass's
    // constructor loads mode 0's, which the effect starts with.
    virtual void loadProgram(int mode) = 0;
    // After mode and the pass are set, before the old program goes.
    virtual void beforeProgramSwitch() {}

    bool keepsPass = false;  // a choice leaves actualPass as it is instead of setting it to 1
};

}  // namespace vl
