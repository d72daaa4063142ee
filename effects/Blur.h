#pragma once

#include "effects/ProgramByPreset.h"

namespace vl {

// BLUR: a wide Gaussian drawn as four separable passes (horizontal, vertical, twice over), then one-pass looks:
// zoom, bokeh discs, motion along the Direction slider, a star cross. Its own popover holds "Feature" (the
// blur's size, sent as "radius") and "Direction" ("radius2"), enabled only for the looks that have one.
class Blur : public ProgramByPreset {
public:
    Blur();
    // Four passes for the Gaussian, one for every other look.
    float getTotalPasses() override;
    // The Gaussian and the directed looks alternate "passe" 0 and 1 (horizontal, vertical); the others keep it.
    void setCurrentPass(int pass) override;
    // The base's uniforms, then "radius2" and "passe".
    void putValues() override;
    void initializeSliders(View* strip) override;

    float passValue() const { return passe; }
    Slider* directionSlider() const { return slRadius2; }

protected:
    // The mode's program, then the Direction slider, enabled only for the looks that run along it.
    void loadProgram(int mode) override;

private:
    float passe = 0;
    float direction = 1;
    Slider* slRadius2 = nullptr;  // owned by the popover's content view
};

}  // namespace vl
