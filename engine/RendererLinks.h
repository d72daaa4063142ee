#pragma once

// What the renderer asks of the editor around it: the sharing sheet for a shared picture, an alert a person
// must see, and the crop view of the CROP effect. They live above the engine, so the shell installs them
// (as the mask panels are linked through MaskLinks.h); the renderer never owns them.

#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/graphics/Image.h"

namespace vl {

class View;

class RendererLinks {
public:
    virtual ~RendererLinks() = default;
    // The sharing sheet for picture with that title and tags, shown in view; without a picture the sheet is
    // still asked for, with no item.
    virtual void share(const ImagePtr& picture, const std::string& title, const std::string& tags, View* view) = 0;
    // An alert with one button.
    virtual void alert(const std::string& title, const std::string& message, const std::string& button) = 0;
    // A crop view over image: a movable, resizable crop rectangle kept inside it, its size at most maxSize.
    virtual std::shared_ptr<View> makeCropView(const ImagePtr& image, Size maxSize) = 0;
    // The part of the image under the crop rectangle of a view makeCropView made, at full resolution.
    virtual ImagePtr croppedImage(View& cropView) = 0;
};

}  // namespace vl
