#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "effects/MultiProgramUI.h"

namespace vl {

// What the curve-row colour effects share: their programs are enciphered built-in texts, and the preset tells
// the program which row of the curve image ("curveTexture") to read through the uniform "curveCoord".
class CurveRowEffect : public MultiProgramUI {
protected:
    // Loads the enciphered built-in text of that name through decodex; a name the catalogue lacks is logged
    // and leaves no program.
    void loadBuiltIn(const char* name);
    // One float uniform on the program in use; nothing when the program lacks it.
    void sendUniform(const char* name, float value);
    // The preset row as an index into a table of count entries: the integer part of mode, kept inside the
    // table so that no row can read past it.
    size_t rowIndex(size_t count) const;
    // The entry of a row table at index, kept inside the table likewise.
    static float tableEntry(std::span<const float> table, int index);
};

// A curve-row effect that loads the program of each pass at the start of that pass (deleting the one before)
// and sends the same row in every pass that draws.
class CurvePassEffect : public CurveRowEffect {
public:
    float getTotalPasses() override;
    // Deletes the current program, loads this pass's text (none for a pass without one), stores the pass.
    void setCurrentPass(int pass) override;
    // The base's uniforms, then "curveCoord" = getCoordForPos of the mode's integer part.
    void putValues() override;
    virtual float getCoordForPos(int index) = 0;

protected:
    // The text of each pass, pass 1 first; nullptr for a pass that draws nothing.
    explicit CurvePassEffect(std::initializer_list<const char*> passTexts);

private:
    std::vector<const char*> passTexts_;
};

}  // namespace vl
