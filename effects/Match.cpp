#include "effects/Match.h"

#include "engine/ColorMatchDelegate.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PanelSlider.h"

namespace vl {

namespace {
// The image view's 200 points at the screen's two pixels a point.
constexpr int kPreviewPixels = 400;
}  // namespace

Match::Match() : SecondPhotoEffect({950, 5, 200, 10}) {
    loadWithBuiltInText("match");
    modesAmount = 0;
    featuresAmount = 1;
}

void Match::bindUniforms(View* parent) {
    MultiProgramUI::bindUniforms(parent);
    addPhotoButton(sliderView, "match_btn.png", {920, 7, 98, 32}, "matchButton");
    auto view = std::make_shared<ImageView>(Rect{800, -270, 200, 200});
    view->setContentMode(ContentMode::ScaleAspectFit);
    view->setName("matchImageView");
    sliderView->addSubview(view);
    imageView_ = view.get();
    centerSlider(slRadius);
}

// The delegate's worker decodes the photo for the transfer; the image view's small decode runs meanwhile, and a
// damaged photo fails it as it fails the worker's (which then hands back nothing).
bool Match::photoPicked(const PhotoPtr& photo) {
    if (!photo) return false;
    if (delegate_) delegate_->setSecondImage(photo);
    ImagePtr preview = photo->decodeAtLeast(kPreviewPixels, kPreviewPixels, true);
    if (!preview) return false;
    if (imageView_) imageView_->setImage(StretchableImage(preview));
    return true;
}

}  // namespace vl
