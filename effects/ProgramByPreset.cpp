#include "effects/ProgramByPreset.h"

#include "engine/ES2Renderer.h"

namespace vl {

void ProgramByPreset::modePicked(const std::string& text) {
    mode = modeValue(text);
    actualPass = 1;
    beforeProgramSwitch();
    destroyShader();
    loadWithShaderString(programText(static_cast<int>(mode)));
    afterProgramSwitch();
    if (m_renderer) m_renderer->renderImage(false);
}

}  // namespace vl
