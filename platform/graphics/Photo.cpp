/*
 * Keeps a photo as a path, as encoded bytes or as a decoded picture, and decodes it on request.
 * Sizes are upright on the outside and in stored order towards the decoder: storedRequest
 * translates between the two, decodeStored picks the source, and upright turns the result.
 * decodeToSize and decodeWithin build on decodeAtLeast and resize what it returns when its size
 * does not fit.
 */
#include "platform/graphics/Photo.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Orientation.h"
#include "platform/graphics/RowReducer.h"

namespace vl {
namespace {

// What a header declares, turned upright.
void setUprightSize(const ImageDecoder::Header& header, int& w, int& h, bool& swaps) {
    swaps = orientationSwapsAxes(header.orientation);
    w = swaps ? header.height : header.width;
    h = swaps ? header.width : header.height;
}

// Needs a non-null image, but may return null when turning or rescaling fails, so callers check
// the result.
ImagePtr upright(ImagePtr image) {
    if (image->orientation() != ImageOrientation::Up) image = applyOrientation(*image);
    if (image && image->scale() != 1.0) image = image->withScale(1.0);
    return image;
}

}  // namespace

PhotoPtr Photo::open(const std::string& path) {
    std::optional<ImageDecoder::Header> header = ImageDecoder::readHeader(path);  // logs why when it cannot
    if (!header) return nullptr;
    // The constructor is private, which rules out std::make_shared; the object becomes const once
    // it is returned.
    std::shared_ptr<Photo> photo(new Photo);
    photo->name_ = path;
    photo->path_ = path;
    setUprightSize(*header, photo->width_, photo->height_, photo->swapsAxes_);
    return photo;
}

PhotoPtr Photo::fromData(std::vector<uint8_t> bytes, const std::string& name) {
    std::optional<ImageDecoder::Header> header = ImageDecoder::readHeader(bytes.data(), bytes.size(), name);
    if (!header) return nullptr;
    std::shared_ptr<Photo> photo(new Photo);
    photo->name_ = name;
    photo->bytes_ = std::move(bytes);
    setUprightSize(*header, photo->width_, photo->height_, photo->swapsAxes_);
    return photo;
}

PhotoPtr Photo::fromImage(ImagePtr image, const std::string& name) {
    if (!image) return nullptr;
    std::shared_ptr<Photo> photo(new Photo);
    photo->name_ = name;
    photo->swapsAxes_ = orientationSwapsAxes(image->orientation());
    photo->width_ = photo->swapsAxes_ ? image->pixelHeight() : image->pixelWidth();
    photo->height_ = photo->swapsAxes_ ? image->pixelWidth() : image->pixelHeight();
    photo->image_ = std::move(image);
    return photo;
}

// The first source that is filled wins, path before bytes. image_ is the fallback and is non-null
// there, since fromImage refuses null.
ImagePtr Photo::decodeStored(const DecodeRequest& request) const {
    if (!path_.empty()) return ImageDecoder::decodeFile(path_, request);
    if (!bytes_.empty()) return ImageDecoder::decodeData(bytes_.data(), bytes_.size(), request, name_);
    ImagePtr reduced = reduceImage(image_, reductionFactor(image_->pixelWidth(), image_->pixelHeight(), request));
    if (!reduced) logLine("Cannot decode image " + name_ + ": out of memory");
    return reduced;
}

// For a photo stored on its side, an upright 300 x 400 becomes a stored 400 x 300. A request that
// counts as full size is reduced to the single form 0 x 0.
DecodeRequest Photo::storedRequest(int width, int height, bool fast) const {
    DecodeRequest request{swapsAxes_ ? height : width, swapsAxes_ ? width : height, fast};
    if (request.fullSize()) request = {0, 0, fast};
    return request;
}

bool Photo::streamAtLeast(int width, int height, RowSink& sink) const {
    const DecodeRequest request = storedRequest(width, height, false);
    if (!path_.empty()) return ImageDecoder::streamFile(path_, request, sink);
    if (!bytes_.empty()) return ImageDecoder::streamData(bytes_.data(), bytes_.size(), request, sink, name_);
    // A picture already in memory is reduced as a whole first and then streamed, so this source
    // does hold its result.
    ImagePtr stored = decodeStored(request);  // logs why when it cannot
    if (stored) streamRows(*stored, sink);
    return stored != nullptr;
}

ImagePtr Photo::decodeAtLeast(int width, int height, bool fast) const {
    ImagePtr stored = decodeStored(storedRequest(width, height, fast));  // logs why when it cannot
    if (!stored) return nullptr;
    ImagePtr image = upright(stored);
    if (!image) logLine("Cannot decode image " + name_ + ": out of memory");
    return image;
}

ImagePtr Photo::decodeToSize(int width, int height) const {
    if (width <= 0 || height <= 0) {
        logLine("Cannot decode image " + name_ + " to " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    ImagePtr image = decodeAtLeast(width, height);
    // The decode may be larger than asked, or smaller when the photo itself is; either way
    // resizeImage brings it to the exact size.
    if (!image || (image->pixelWidth() == width && image->pixelHeight() == height)) return image;
    return resizeImage(*image, width, height);  // logs why when it cannot
}

ImagePtr Photo::decodeWithin(int maxSide) const {
    if (maxSide <= 0) {
        logLine("Cannot decode image " + name_ + " within " + std::to_string(maxSide) + " pixels");
        return nullptr;
    }
    // 64-bit, since a side times maxSide can pass the range of int: 50000 * 50000 is 2.5 billion.
    const int64_t w = width_, h = height_, longer = std::max(w, h);
    int64_t fw = w, fh = h;
    // With maxSide 2048, 6000 x 4000 becomes 2048 x 1365. A very thin picture would round down to
    // 0 on its short side, hence the minimum of 1.
    if (longer > maxSide) {
        // The longer side becomes maxSide exactly; whole-number arithmetic keeps it from landing a hair below.
        fw = std::max<int64_t>(1, w * maxSide / longer);
        fh = std::max<int64_t>(1, h * maxSide / longer);
    }
    // Scaling both sides by the square root of the excess keeps the proportions: at four times the
    // pixel cap s is 0.5, which halves each side.
    if (!imageSizeAllowed(fw, fh)) {
        const double s = std::sqrt(double(kMaxImagePixels) / (double(fw) * double(fh)));
        fw = std::max<int64_t>(1, int64_t(double(fw) * s));
        fh = std::max<int64_t>(1, int64_t(double(fh) * s));
    }
    if (fw == w && fh == h) return decodeAtLeast(0, 0);
    // Where the pixel cap left the decode a little smaller than asked, it stays so rather than being enlarged.
    ImagePtr image = decodeAtLeast(int(fw), int(fh));
    // Resized only when a side still exceeds its target.
    if (!image || (image->pixelWidth() <= fw && image->pixelHeight() <= fh)) return image;
    return resizeImage(*image, int(fw), int(fh));
}

}  // namespace vl
