#include "effects/Refract.h"

#include "engine/ES2Renderer.h"

namespace vl {

Refract::Refract() {
    modesAmount = 5;
    featuresAmount = 1;  // so the base sends "radius" from the Feature slider
    loadWithBuiltInText("glass");
    setSliders({{.caption = "Feature", .value = &radius}, {.caption = "Size", .value = &size, .uniform = "size"}},
               0.7);
}

void Refract::texturePicked(const std::string& fileName) {
    if (!m_renderer) return;
    m_renderer->setBufferSecondTexture(fileName, false);
    m_renderer->renderImage(false);
}

}  // namespace vl
