#pragma once

#include "engine/RendererLinks.h"

namespace vl {

// The renderer's links to the sharing sheet of the sharing service, the toolkit's alert view and its crop view.
class EditorLinks : public RendererLinks {
public:
    void share(const ImagePtr& picture, const std::string& title, const std::string& tags, View* view) override;
    void alert(const std::string& title, const std::string& message, const std::string& button) override;
    std::shared_ptr<View> makeCropView(const ImagePtr& image, Size maxSize) override;
    ImagePtr croppedImage(View& cropView) override;
};

}  // namespace vl
