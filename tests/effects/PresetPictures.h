#pragma once

// Drawing the current effect of a real renderer once more into a float target, exactly as its pass draws it
// (its program and uniforms, the working image on unit 0, the dispatch's auxiliary texture on unit 1), so a
// test sees the values the shader wrote before any rounding.

#include <vector>

#include "engine/ES2Renderer.h"
#include "platform/graphics/Image.h"

namespace vl::test {

// RGBA floats, top row first, imageWidth x imageHeight.
std::vector<float> drawCurrentEffect(ES2Renderer& renderer);

// The floats as an opaque image, rounded to bytes.
ImagePtr floatsToImage(const std::vector<float>& rgba, int width, int height);

// A small real photo (coffee.png reduced to width pixels) whose last rows are swatches of the colours at
// the ends of the range: black, white, the primaries and secondaries, greys and near-black.
ImagePtr photoWithSwatches(int width);

}  // namespace vl::test
