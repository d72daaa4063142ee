/*
 * Lays a picked texture over the picture, passing each pick straight to the renderer.
 */
#include "effects/LuTextures.h"

#include "engine/ES2Renderer.h"
#include "platform/ui/PanelSlider.h"

namespace vl {

LuTextures::LuTextures() {
    loadWithBuiltInText("textures");
    modesAmount = 10;
    featuresAmount = 1;
}

void LuTextures::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    centerSlider(slRadius);
}

void LuTextures::texturePicked(const std::string& fileName) {
    // A pick made without a renderer link is dropped.
    if (!m_renderer) return;
    // The texture is set before the render, so that the new image shows it.
    m_renderer->setBufferSecondTexture(fileName, true);
    m_renderer->renderImage(false);
}

}  // namespace vl
