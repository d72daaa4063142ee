#pragma once

#include <functional>

#include "platform/base/Geometry.h"
#include "platform/graphics/Image.h"

namespace vl {

// The GL view's layer: colour storage of its pixel size (bounds in points x contents scale), and the last
// presented frame as an image for the screen composer.
class GLLayer {
public:
    Size bounds() const { return bounds_; }
    void setBounds(Size points) { bounds_ = points; }
    double contentsScale() const { return contentsScale_; }
    void setContentsScale(double scale) { contentsScale_ = scale > 0 ? scale : 1.0; }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    int pixelWidth() const;
    int pixelHeight() const;

    // RGBA8 storage of the pixel size for the render buffer bound to GL_RENDERBUFFER; false when the size is empty.
    bool allocateStorage();
    // Reads the bound frame buffer (the size given to the last allocateStorage) into contents().
    bool present();

    // The last presented frame, top row first, premultiplied, scale = contents scale; null before the first.
    ImagePtr contents() const { return contents_; }
    // Called after every present with the new contents (the screen composer redraws).
    void setPresentCallback(std::function<void(const ImagePtr&)> callback) { onPresent_ = std::move(callback); }

private:
    Size bounds_;
    double contentsScale_ = 1.0;
    bool opaque_ = true;
    int storageWidth_ = 0;
    int storageHeight_ = 0;
    ImagePtr contents_;
    std::function<void(const ImagePtr&)> onPresent_;
};

}  // namespace vl
