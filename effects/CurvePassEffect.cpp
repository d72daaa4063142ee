/*
 * Runs an effect as a list of passes, with one built-in program loaded at a time. setCurrentPass
 * records the pass, and putValues looks up the same entry through actualPass, so the pass must be
 * set before the values are sent.
 */
#include "effects/CurvePassEffect.h"

#include "effects/CurveRows.h"

namespace vl {

CurvePassEffect::CurvePassEffect(std::initializer_list<PassProgram> passes) : passes_(passes) {}

float CurvePassEffect::getTotalPasses() { return static_cast<float>(passes_.size()); }

const CurvePassEffect::PassProgram* CurvePassEffect::currentPassProgram() const {
    // Passes count from 1: with three entries, pass 3 reads index 2, while 0 and 4 give nullptr.
    if (actualPass < 1 || actualPass > static_cast<int>(passes_.size())) return nullptr;
    const PassProgram& pass = passes_[static_cast<size_t>(actualPass - 1)];
    return pass.text ? &pass : nullptr;
}

void CurvePassEffect::setCurrentPass(int pass) {
    destroyShader();
    actualPass = pass;
    if (const PassProgram* program = currentPassProgram()) loadWithBuiltInText(program->text);
}

void CurvePassEffect::putValues() {
    MultiProgramUI::putValues();
    // Sending the row to a program without it would set nothing (and be logged at every relink).
    if (const PassProgram* program = currentPassProgram(); program && program->readsRow)
        setUniform("curveCoord", getCoordForPos(presetIndex(mode)));
}

}  // namespace vl
