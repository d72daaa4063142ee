#pragma once

#include <initializer_list>
#include <vector>

#include "effects/MultiProgramUI.h"

namespace vl {

// A curve-row effect that loads the program of each pass at the start of that pass (deleting the one before)
// and sends the preset's row, "curveCoord", in every pass that draws through it.
class CurvePassEffect : public MultiProgramUI {
public:
    float getTotalPasses() override;
    // Deletes the current program, loads this pass's text (none for a pass without one), stores the pass.
    void setCurrentPass(int pass) override;
    // The base's uniforms, then "curveCoord" = getCoordForPos of the mode's integer part where the pass's
    // program reads a row.
    void putValues() override;
    virtual float getCoordForPos(int index) = 0;

protected:
    struct PassProgram {
        const char* text;      // built-in text; nullptr for a pass that draws nothing
        bool readsRow = true;  // false for a first pass that only prepares the grey
    };
    // Pass 1 first.
    explicit CurvePassEffect(std::initializer_list<PassProgram> passes);

private:
    const PassProgram* currentPassProgram() const;
    std::vector<PassProgram> passes_;
};

}  // namespace vl
