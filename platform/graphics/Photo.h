#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/ImageDecoder.h"

namespace vl {

class Photo;
using PhotoPtr = std::shared_ptr<const Photo>;

// A photo that is decoded only when it is needed, and only as large as it is needed: a file, bytes in memory or
// a picture already decoded (a camera frame), with the size its header declares. Making one reads the header
// alone. Every decode comes back upright (orientation Up, scale 1) and within kMaxImagePixels: a JPEG at the
// smallest of the decoder's scales that still gives the pixels asked for, a PNG averaged down while it is read,
// so a photo far larger than any bitmap the editor holds can still be used. Immutable: any thread may decode it.
//
// Delivering a photo for the size it is used at:
//  - a working image whose longer side is n: decodeToSize with the size the photo fits into n x n;
//  - a second photo that becomes a texture or a colour-transfer target: decodeToSize with the size it is drawn
//    at when that is known, else decodeWithin(the GL texture limit), which reduces a photo larger than the
//    texture limit or the pixel cap until it fits and leaves a smaller one at its own size;
//  - several sizes from one decode (a preview and a choice): decodeAtLeast with the largest, then reduce that;
//  - pixels needed once each and in no order (a colour transfer's statistics): streamAtLeast, which holds none.
// Each call decodes anew; keep the result rather than asking twice.
class Photo {
public:
    // Reads the file's header only; null (and one log line) when it is no readable photo or declares more than
    // kMaxDeclaredPixels.
    static PhotoPtr open(const std::string& path);
    // `name` stands for the source in log lines.
    static PhotoPtr fromData(std::vector<uint8_t> bytes, const std::string& name);
    static PhotoPtr fromImage(ImagePtr image, const std::string& name);

    const std::string& name() const { return name_; }
    // Upright, in pixels, as declared.
    int width() const { return width_; }
    int height() const { return height_; }

    // At least width x height pixels wherever the photo holds that many (else its full size): the smallest
    // decode that gives them, with the fast transforms when `fast` (thumbnails). Null, and a log line, when the
    // photo cannot be decoded.
    ImagePtr decodeAtLeast(int width, int height, bool fast = false) const;
    // The pixels decodeAtLeast(width, height) gives, each row handed to the sink as it is decoded and none held:
    // in stored order, turned neither upright nor to its scale (see RowSink). False, and a log line, when the
    // photo cannot be decoded.
    bool streamAtLeast(int width, int height, RowSink& sink) const;
    // Exactly width x height (stretched when the proportions differ), finished with the high-quality filter.
    ImagePtr decodeToSize(int width, int height) const;
    // At its own size, or reduced, proportions kept, until neither side exceeds maxSide and its pixels stay
    // within kMaxImagePixels.
    ImagePtr decodeWithin(int maxSide) const;

private:
    Photo() = default;
    DecodeRequest storedRequest(int width, int height, bool fast) const;
    ImagePtr decodeStored(const DecodeRequest& request) const;

    std::string name_;
    std::string path_;           // a file, or
    std::vector<uint8_t> bytes_;  // its contents, or
    ImagePtr image_;             // the picture itself
    int width_ = 0, height_ = 0;
    bool swapsAxes_ = false;  // the stored pixels lie turned by a quarter
};

}  // namespace vl
