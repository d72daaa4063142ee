#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// TEXTURES: the texture chosen in the preset chooser, tiled over the picture at its own pixel size, laid over
// it by two passes of one program; the centred Feature slider sets how strongly. The chooser sends file names,
// so "mode" stays 0.
class LuTextures : public MultiProgramUI {
public:
    LuTextures();
    // The base's Feature controls, the slider centred.
    void initializeSliders(View* strip) override;
    void texturePicked(const std::string& fileName) override;
    float getTotalPasses() override { return 2.0f; }
};

}  // namespace vl
