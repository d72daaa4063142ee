#include "effects/CurveRowEffect.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/ShaderTexts.h"
#include "platform/base/Log.h"

namespace vl {

void CurveRowEffect::loadBuiltIn(const char* name) {
    const char* stored = shaderText(name);
    if (!stored) {
        logLine(std::string("No built-in shader text ") + name);
        return;
    }
    loadWithShaderString(decodex(stored));
}

void CurveRowEffect::sendUniform(const char* name, float value) {
    const int location = getUniformHandler(name);
    if (location >= 0) glUniform1f(location, value);
}

size_t CurveRowEffect::rowIndex(size_t count) const {
    const float row = std::clamp(mode, 0.0f, static_cast<float>(count - 1));
    return static_cast<size_t>(row);
}

float CurveRowEffect::tableEntry(std::span<const float> table, int index) {
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

CurvePassEffect::CurvePassEffect(std::initializer_list<const char*> passTexts) : passTexts_(passTexts) {}

float CurvePassEffect::getTotalPasses() { return static_cast<float>(passTexts_.size()); }

void CurvePassEffect::setCurrentPass(int pass) {
    destroyShader();
    if (pass >= 1 && pass <= static_cast<int>(passTexts_.size()) && passTexts_[pass - 1])
        loadBuiltIn(passTexts_[pass - 1]);
    actualPass = pass;
}

void CurvePassEffect::putValues() {
    MultiProgramUI::putValues();
    sendUniform("curveCoord", getCoordForPos(static_cast<int>(mode)));
}

}  // namespace vl
