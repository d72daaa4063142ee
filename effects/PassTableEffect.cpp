/*
 * Swaps in one program for each pass, picked from a table by preset row and pass number.
 */
#include "effects/PassTableEffect.h"

#include "effects/CurveRows.h"

namespace vl {

void loadPassProgram(MultiProgram& program, std::string_view name) {
    if (name == "aa")
        program.loadWithShaderName(std::string(name));
    else
        program.loadWithBuiltInText(name);
}

void setUniformIfRead(MultiProgram& program, const std::string& name, double value) {
    if (program.getUniformHandler(name) >= 0) program.setUniform(name, value);
}

void PassTableEffect::setCurrentPass(int pass) {
    destroyShader();
    // A mode the lists never give takes the nearest row.
    const PassPrograms& programs = presets_[tableRow(presetIndex(mode), presets_.size())];
    // Passes count from 1, so pass 2 reads index 1. A pass outside the row or a null entry leaves
    // no program loaded.
    if (pass >= 1 && pass <= static_cast<int>(programs.size()) && programs[static_cast<size_t>(pass - 1)])
        loadPassProgram(*this, programs[static_cast<size_t>(pass - 1)]);
    actualPass = pass;
}

}  // namespace vl
