#pragma once

#include <memory>

namespace vl {

class EAGLView;
class SharingSheet;
class SharingService;
class View;

// Baking the current effect into the working image, and handing the edited picture to the sharing sheet,
// through the renderer of a GL view.
class ApplyAndShare {
public:
    // With the crop view up, the cropped part becomes the working image; otherwise the final composite
    // (no mask outlines) does, and is written to the working-image file. Without a picture nothing is baked.
    static void apply(EAGLView& glView);
    // The final composite as an image item ("Image", tagged "Vistelune") in the sharing sheet shown in view;
    // the screen shows the mask outlines again while the sheet is up. Without a picture the sheet has no item.
    static std::shared_ptr<SharingSheet> saveImage(EAGLView& glView, View* view, SharingService& service);
};

}  // namespace vl
