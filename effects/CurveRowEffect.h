#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "effects/MultiProgramUI.h"

namespace vl {

// What the curve-row colour effects share: the preset tells the program which row of the curve image
// ("curveTexture") to read, through the uniform "curveCoord".
class CurveRowEffect : public MultiProgramUI {
protected:
    // The integer part of mode (kept within the range of int).
    int modeIndex() const;
    // A preset index as a row of a table of count entries: kept inside the table, so that no text from
    // elsewhere can read past it.
    static size_t tableRow(int index, size_t count);
};

// A curve-row effect that loads the program of each pass at the start of that pass (deleting the one before)
// and sends the row in every pass that draws through it.
class CurvePassEffect : public CurveRowEffect {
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
