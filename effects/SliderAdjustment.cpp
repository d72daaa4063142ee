/*
 * Gives an adjustment its program, its slider popover and the helpers that carry slider values to
 * uniforms. A subclass passes the addresses of its slider pointers, which buildSliderPopover fills
 * in, and later reads them through valueOf and sends them through sendUniform.
 */
#include "effects/SliderAdjustment.h"

#include <GLES2/gl2.h>

#include "engine/ShaderTexts.h"
#include "platform/base/Log.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"

namespace vl {

// An unknown name is logged and leaves the effect without a program from here.
SliderAdjustment::SliderAdjustment(const char* shaderName) {
    const char* stored = shaderText(shaderName);
    if (!stored) {
        logLine(std::string("No built-in shader text ") + shaderName);
        return;
    }
    loadWithShaderString(decodex(stored));
}

void SliderAdjustment::buildSliderPopover(View* strip, const std::vector<SliderSpec>& sliders, double contentAlpha) {
    buildFeatureButton(strip);
    sliderController = makeSliderContent();
    View* content = sliderController->view();
    content->setAlpha(contentAlpha);
    // One y position per slider, hence the limit of three in the loop; a fourth entry would be
    // skipped and its slot left untouched.
    const double rows[] = {2, 45, 90};
    for (size_t i = 0; i < sliders.size() && i < 3; ++i) {
        PanelSlider* slider = buildSlider({0, rows[i], 200, 10}, nullptr, sliders[i].caption, content);
        centerSlider(slider);
        slider->setName(sliders[i].caption);
        *sliders[i].slot = slider;
    }
    sliderPopover = makePopover(sliderController, {200, sliders.size() > 2 ? 135.0 : 90.0});
}

void SliderAdjustment::sendUniform(const char* name, float value) {
    const int location = getUniformHandler(name);
    if (location >= 0) glUniform1f(location, value);
}

float SliderAdjustment::valueOf(const PanelSlider* slider) {
    return slider ? static_cast<float>(slider->value()) : 0.0f;
}

}  // namespace vl
