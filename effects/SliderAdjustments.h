#pragma once

// The eight slider adjustments: one built-in shader each, no presets, and two or three sliders running -1 to 1
// from 0 in the popover behind the Feature button, each sending one uniform. A class is its shader and its
// slider table.

#include <string_view>

#include "effects/MultiProgramUI.h"

namespace vl {

class SliderAdjustment : public MultiProgramUI {
protected:
    explicit SliderAdjustment(std::string_view shaderName) { loadWithBuiltInText(shaderName); }
    // The family's slider: -1 to 1, starting at 0.
    static EffectSlider centred(const char* caption, float* value, const char* uniform, float sign = 1) {
        return {.caption = caption, .value = value, .uniform = uniform, .sign = sign, .minimum = -1, .start = 0};
    }
};

// VIBRANCE: saturation that favours muted colours and spares skin, a gamma curve, plain saturation.
class Vibrance : public SliderAdjustment {
public:
    Vibrance();

private:
    float vibrance = 0, gamma = 0, saturation = 0;
};

// SATURATE: tone controls on luma (Brightness, Darkest, Gamma) that carry the colour along. Its uniforms are
// its own opacity and its sliders, without "mode".
class Saturate : public SliderAdjustment {
public:
    Saturate();
    void putValues() override;

private:
    float bright = 0, dark = 0, gamma = 0;
};

// CHANNELS, TINTER and BW&C share their sliders and uniforms ("Red", "Green", "Blue").
class RedGreenBlueAdjustment : public SliderAdjustment {
protected:
    explicit RedGreenBlueAdjustment(std::string_view shaderName);

private:
    float red = 0, green = 0, blue = 0;
};

// CHANNELS: a curve per colour channel.
class Channels : public RedGreenBlueAdjustment {
public:
    Channels() : RedGreenBlueAdjustment("xchannels") {}
};

// TINTER: colour balance by channel in linear light, at the picture's own luminance.
class Tinter : public RedGreenBlueAdjustment {
public:
    Tinter() : RedGreenBlueAdjustment("xtinter") {}
};

// BW&C: black and white through a colour filter whose strength per channel the sliders set.
class BWColor : public RedGreenBlueAdjustment {
public:
    BWColor() : RedGreenBlueAdjustment("xbwcolor") {}
};

// EXPOSURE: brightness, contrast around mid-grey, and exposure in stops on linear light.
class Exposure : public SliderAdjustment {
public:
    Exposure();

private:
    float brightness = 0, contrast = 0, exposure = 0;
};

// ENHANCER: tonal contrast with colour together, and brightness; two sliders in a lighter popover.
class Enhancer : public SliderAdjustment {
public:
    Enhancer();

private:
    float boost = 0, bright = 0;
};

// TMO: adaptive logarithmic tone mapping. The uniforms do not follow the captions: White Level is "red",
// Bias is "blue" and Saturation is "green".
class ToneMap : public SliderAdjustment {
public:
    ToneMap();

private:
    float whiteLevel = 0, bias = 0, saturation = 0;
};

}  // namespace vl
