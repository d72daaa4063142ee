#include "effects/Blend.h"

#include <algorithm>
#include <string>

#include "engine/ES2Renderer.h"
#include "engine/GLTexture.h"

namespace vl {

Blend::Blend() : SecondPhotoEffect({750, 5, 200, 10}) {
    loadWithBuiltInText({"introb", "blend0"});
    modesAmount = 4;
    featuresAmount = 1;
}

void Blend::bindUniforms(View* parent) {
    MultiProgramUI::bindUniforms(parent);
    addPhotoButton(sliderView, "image_btn.png", {800, 12, 98, 32}, "imageButton");
}

void Blend::modePicked(const std::string& text) {
    mode = modeValue(text);
    actualPass = 1;
    destroyShader();
    // A row beyond the list still gets a body, so the program never goes missing.
    const std::string body = "blend" + std::to_string(std::clamp(static_cast<int>(mode) / 5, 0, 4));
    loadWithBuiltInText({"introb", body});
    if (m_renderer) m_renderer->renderImage(false);
}

// The photo is drawn stretched over the whole picture, so it is decoded at the picture's size: one photo pixel
// a picture pixel, and never beyond what a texture may hold. Before a picture there is no size to draw at.
bool Blend::photoPicked(const PhotoPtr& photo) {
    const int w = static_cast<int>(imgWidth), h = static_cast<int>(imgHeight);
    ImagePtr layer;
    if (photo) layer = w > 0 && h > 0 ? photo->decodeToSize(w, h) : photo->decodeWithin(GLTexture::maxTextureSize());
    if (!layer) return false;
    if (m_renderer) {
        m_renderer->setBufferSecondTexture2(layer, false);
        m_renderer->renderImage(false);
    }
    return true;
}

}  // namespace vl
