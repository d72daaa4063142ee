#include "effects/PassTableEffect.h"

#include <algorithm>
#include <string>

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

int presetRow(float mode, size_t rows) {
    if (rows == 0) return 0;
    return static_cast<int>(std::clamp(mode, 0.0f, static_cast<float>(rows - 1)));
}

void PassTableEffect::setCurrentPass(int pass) {
    destroyShader();
    const PassPrograms& programs = presets_[static_cast<size_t>(presetRow(mode, presets_.size()))];
    if (pass >= 1 && pass <= static_cast<int>(programs.size()) && programs[static_cast<size_t>(pass - 1)])
        loadPassProgram(*this, programs[static_cast<size_t>(pass - 1)]);
    actualPass = pass;
}

}  // namespace vl
