/*
 * Turns a preset into a bounded table row and drives multi-pass effects that send that row to
 * their programs. The stored pass number links loading a program to sending its values.
 */
#include "effects/CurveRowEffect.h"

#include <algorithm>

namespace vl {

// Clamped before the cast, because converting a float outside int's range is undefined; 2.7 gives
// 2.
int CurveRowEffect::modeIndex() const { return static_cast<int>(std::clamp(mode, -1e9f, 1e9f)); }

// With count 5, index 7 gives row 4 and -1 gives row 0. The count must be at least 1, or clamp's
// bounds cross.
size_t CurveRowEffect::tableRow(int index, size_t count) {
    return static_cast<size_t>(std::clamp(index, 0, static_cast<int>(count) - 1));
}

CurvePassEffect::CurvePassEffect(std::initializer_list<PassProgram> passes) : passes_(passes) {}

float CurvePassEffect::getTotalPasses() { return static_cast<float>(passes_.size()); }

const CurvePassEffect::PassProgram* CurvePassEffect::currentPassProgram() const {
    if (actualPass < 1 || actualPass > static_cast<int>(passes_.size())) return nullptr;
    const PassProgram& pass = passes_[static_cast<size_t>(actualPass - 1)];
    return pass.text ? &pass : nullptr;
}

void CurvePassEffect::setCurrentPass(int pass) {
    destroyShader();
    // Stored before the lookup below, which reads it.
    actualPass = pass;
    if (const PassProgram* program = currentPassProgram()) loadWithBuiltInText(program->text);
}

void CurvePassEffect::putValues() {
    MultiProgramUI::putValues();
    // Sending the row to a program without it would set nothing (and be logged at every relink).
    if (const PassProgram* program = currentPassProgram(); program && program->readsRow)
        setUniform("curveCoord", getCoordForPos(modeIndex()));
}

}  // namespace vl
