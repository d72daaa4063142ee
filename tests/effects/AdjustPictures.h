#pragma once

// Running one slider-adjustment shader of the built-in catalogue over a picture, and the measures the tests
// judge its results by.

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"
#include "support/AdjustModels.h"

namespace vl::test {

// The catalogue text `shader`, deciphered and linked with the bundle's vertex shader, drawn once over the
// image into an RGBA8 target with the given uniforms set; the read-back, top row first. Null when the
// program does not build (reported as a test failure).
ImagePtr runAdjustShader(const std::string& shader, const Image& image, const adjust::Uniforms& uniforms);

// The same into a 32-bit float target: the raw RGBA floats the shader wrote, top row first.
std::vector<float> runAdjustShaderFloat(const std::string& shader, const Image& image,
                                        const adjust::Uniforms& uniforms);

// What draw() draws into a fresh w x h RGBA32F target, top row first; empty when draw() fails or the GL has
// no float targets (reported as a test failure).
std::vector<float> drawFloat(int w, int h, const std::function<bool()>& draw);

// coffee.png from the fixtures.
ImagePtr coffeePhoto();

// One row of opaque colours.
ImagePtr colourRow(const std::vector<adjust::Rgb>& colours);

adjust::Rgb colourAt(const Image& image, int x, int y);

struct PictureStats {
    double luma = 0;        // mean Rec. 709 luma
    double saturation = 0;  // mean HSV saturation
    double red = 0, green = 0, blue = 0;
    double lumaSpread = 0;     // standard deviation of luma
    double darkTenth = 0;      // luma at the 10th percentile
    double brightTenth = 0;    // luma at the 90th percentile
    double crushedOrBlown = 0; // share of pixels with luma below 2 or above 253 steps
};

PictureStats measure(const Image& image);

}  // namespace vl::test
