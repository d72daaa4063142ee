#pragma once

// Reference arithmetic for the slider adjustment shaders, in double precision, for comparing GL read-backs
// against. Colours are display (sRGB-encoded) values in 0..1; uniform values are what the shader receives.

#include <map>
#include <string>
#include <string_view>

namespace vl::adjust {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

using Uniforms = std::map<std::string, double>;

Rgb vibrance(Rgb c, double vibrance, double gamma, double saturation);
Rgb saturate(Rgb c, double bright, double dark, double gamma);
Rgb channels(Rgb c, double red, double green, double blue);
Rgb exposure(Rgb c, double brightness, double contrast, double exposure);
Rgb enhancer(Rgb c, double boost, double bright);
Rgb tinter(Rgb c, double red, double green, double blue);
Rgb bwColor(Rgb c, double red, double green, double blue);
Rgb drago(Rgb c, double whiteLevel, double bias, double saturation);

// The model of the shader text of that name, fed by uniform name (a missing uniform counts as 0).
Rgb model(std::string_view shader, Rgb c, const Uniforms& uniforms);

// Rec. 709 luma of display values, and the HSV saturation (chroma over the largest channel).
double luma(Rgb c);
double hsvSaturation(Rgb c);

}  // namespace vl::adjust
