#include "effects/Flip.h"

#include "engine/ShaderTexts.h"

namespace vl {

Flip::Flip() {
    loadWithShaderString(shaderText("flip"));
    modesAmount = 2;
    presetName = "flip";
}

}  // namespace vl
