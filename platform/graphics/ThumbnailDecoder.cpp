/*
 * Turns a photo file or bytes in memory into a square thumbnail. Both entry points check their
 * arguments with canStart, build a Photo and pass it to thumbnailOf, which decodes, crops and
 * scales in that order. No state is kept between calls.
 */
#include "platform/graphics/ThumbnailDecoder.h"

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Photo.h"

namespace vl {
namespace {

// The centred square of an upright image.
ImagePtr centreSquare(const ImagePtr& upright) {
    const int w = upright->pixelWidth(), h = upright->pixelHeight(), s = std::min(w, h);
    if (w == h) return upright;
    // With 640 x 480, s is 480 and x0 is 80, so columns 80 to 559 stay. An odd surplus takes one
    // more pixel off the right or bottom than off the left or top.
    const int x0 = (w - s) / 2, y0 = (h - s) / 2;
    std::vector<uint8_t> px(size_t(s) * size_t(s) * 4);
    for (int y = 0; y < s; ++y)
        std::copy_n(upright->pixel(x0, y0 + y), size_t(s) * 4, px.data() + size_t(y) * s * 4);
    return Image::create(s, s, std::move(px));
}

ImagePtr thumbnailOf(const PhotoPtr& photo, int side, const std::string& name) {
    if (!photo) return nullptr;  // the photo said why
    ImagePtr decoded = photo->decodeAtLeast(side, side, true);
    if (!decoded) return nullptr;
    ImagePtr square = centreSquare(decoded);
    // Cropping comes first so that scaling to side x side does not distort the picture; a failed
    // crop shares the log line below.
    ImagePtr thumb = square ? resizeImage(*square, side, side) : nullptr;
    if (!thumb) logLine("Cannot make a thumbnail of " + name + ": cannot scale it");
    return thumb;
}

bool canStart(bool hasData, int side, const std::string& name) {
    if (hasData && side > 0) return true;
    logLine("Cannot make a thumbnail of " + name + ": nothing to decode");
    return false;
}

}  // namespace

ImagePtr ThumbnailDecoder::decodeFile(const std::string& path, int side) {
    return canStart(true, side, path) ? thumbnailOf(Photo::open(path), side, path) : nullptr;
}

ImagePtr ThumbnailDecoder::decodeData(const uint8_t* data, size_t size, int side, const std::string& name) {
    if (!canStart(data != nullptr, side, name)) return nullptr;
    return thumbnailOf(Photo::fromData({data, data + size}, name), side, name);
}

}  // namespace vl
