#pragma once

#include "effects/MultiProgramUI.h"

namespace vl {

// GLASS: the picture displaced by the grey levels of the texture chosen in the preset chooser, which the
// program repeats over the picture itself. Its own slider popover holds "Feature" (how far, sent as "radius")
// and "Size" (how large the repeats, sent as "size"). The chooser sends file names, so "mode" stays 0.
class Refract : public MultiProgramUI {
public:
    Refract();
    void texturePicked(const std::string& fileName) override;

private:
    float size = 1;
};

}  // namespace vl
