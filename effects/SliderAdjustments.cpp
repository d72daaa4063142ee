/*
 * Defines each adjustment as a shader name plus a table tying a caption to a float and to the
 * uniform it is sent as. The base constructor loads the program first, then setSliders receives
 * the addresses of the effect's own floats. Saturate alone also replaces what is sent.
 */
#include "effects/SliderAdjustments.h"

namespace vl {

Vibrance::Vibrance() : SliderAdjustment("xvibrance") {
    setSliders({centred("Vibrance", &vibrance, "vibrance"), centred("Gamma", &gamma, "gamma"),
                centred("Saturation", &saturation, "saturation")});
}

// With the sign of -1, Gamma at 0.5 goes out as -0.5.
Saturate::Saturate() : SliderAdjustment("xsaturate") {
    // Gamma goes out with its sign changed, so that the slider's right end brightens the mid-tones.
    setSliders({centred("Brightness", &bright, "bright"), centred("Darkest", &dark, "dark"),
                centred("Gamma", &gamma, "gamma", -1)});
}

void Saturate::putValues() {
    setUniform("opacity", sliderOpacity());
    putSliderValues();
}

// One table serves the three subclasses, which differ only in the shader name they pass.
RedGreenBlueAdjustment::RedGreenBlueAdjustment(std::string_view shaderName) : SliderAdjustment(shaderName) {
    setSliders({centred("Red", &red, "red"), centred("Green", &green, "green"), centred("Blue", &blue, "blue")});
}

Exposure::Exposure() : SliderAdjustment("xexposure") {
    setSliders({centred("Brightness", &brightness, "brightness"), centred("Contrast", &contrast, "contrast"),
                centred("Exposure", &exposure, "exposure")});
}

Enhancer::Enhancer() : SliderAdjustment("xxenhancer") {
    setSliders({centred("Enhance", &boost, "boost"), centred("Brightness", &bright, "bright")}, 0.7);
}

// The last string has to match the program's uniform, so renaming these after the captions here
// alone would disconnect the sliders.
ToneMap::ToneMap() : SliderAdjustment("drago") {
    setSliders({centred("White Level", &whiteLevel, "red"), centred("Bias", &bias, "blue"),
                centred("Saturation", &saturation, "green")});
}

}  // namespace vl
