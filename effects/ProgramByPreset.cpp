/*
 * Replaces the program on a pick, storing the mode first so that the hook already sees the new
 * one.
 */
#include "effects/ProgramByPreset.h"

#include "engine/ES2Renderer.h"

namespace vl {

void ProgramByPreset::modePicked(const std::string& text) {
    mode = modeValue(text);
    if (!keepsPass) actualPass = 1;
    beforeProgramSwitch();
    destroyShader();
    loadProgram(static_cast<int>(mode));
    if (m_renderer) m_renderer->renderImage(false);
}

}  // namespace vl
