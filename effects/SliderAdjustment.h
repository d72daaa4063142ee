#pragma once

#include <string>
#include <utility>
#include <vector>

#include "effects/MultiProgramUI.h"

namespace vl {

class PanelSlider;

// What the eight slider adjustments share: one enciphered built-in shader, no presets, and their own slider
// popover behind the Feature button, two or three centred sliders that each send one uniform.
class SliderAdjustment : public MultiProgramUI {
protected:
    // Loads the catalogue text of that name through decodex.
    explicit SliderAdjustment(const char* shaderName);

    struct SliderSpec {
        const char* caption;
        PanelSlider** slot;  // where the effect keeps the slider (owned by the popover's content view)
    };
    // The Feature button, then the sliders top to bottom at y 2, 45 and 90, each running -1 to 1 from 0, in a
    // popover 90 points high for two sliders or 135 for three, whose content view has the given alpha.
    void buildSliderPopover(View* strip, const std::vector<SliderSpec>& sliders, double contentAlpha);

    // One float uniform on the program in use; nothing when the program lacks it.
    void sendUniform(const char* name, float value);
    // A slider's value, 0 before the controls exist.
    static float valueOf(const PanelSlider* slider);
};

}  // namespace vl
