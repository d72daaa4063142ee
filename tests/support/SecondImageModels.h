#pragma once

// BLEND's 25 modes and GLASS's displacement in double precision, exactly as their texts compute them, for
// comparing GL read-backs against. Values are 0..1; pictures are opaque, top row first.

#include <vector>

#include "platform/graphics/Image.h"

namespace vl::second {

// F(b, l) of blend mode 1 to 24 for one channel: b the picture's value, l the picked photo's.
double blendMode(int mode, double b, double l);
// The channel BLEND shows at Feature r: mode 0 mixes the photo over the picture, every other mode its blend
// over the photo.
double blendShown(int mode, double b, double l, double r);
// Where HardMix (mode 21) decides between 0 and 1 on a value that float and double may round apart.
bool hardMixTie(double b, double l);
// BLEND over a whole picture with a layer of the same size; a layer pixel with alpha below 0.1 keeps the
// picture's pixel.
ImagePtr blendPicture(const Image& picture, const Image& layer, int mode, double r);

// The image sampled as GL samples an RGBA8 texture of it (linear, clamped to the edge, t = 0 at its bottom
// row) at texture coordinates (s, t); rgba out, 0..1.
void sampleLinear(const Image& image, double s, double t, double rgba[4]);
// GLASS over a picture with the chosen texture at Feature feature and Size size. Where the texture's repeats
// wrap within wrapMargin of a pixel's centre (float and double may put it on either side), `unsure` (when
// given, one flag a pixel) is set.
ImagePtr glassPicture(const Image& picture, const Image& texture, double feature, double size,
                      std::vector<bool>* unsure = nullptr, double wrapMargin = 1e-4);

}  // namespace vl::second
