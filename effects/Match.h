#pragma once

#include "effects/SecondPhotoEffect.h"

namespace vl {

class ColorMatchDelegate;
class ImageView;

// MATCH: a photo picked from the library is shown in the effect's image view and goes to the delegate (the
// renderer), whose worker recolours the working image towards it; the result comes back as the auxiliary
// texture, which the program blends by the centred Feature slider.
class Match : public SecondPhotoEffect {
public:
    Match();
    // The base's controls, the photo button, the image view, the Feature slider centred.
    void bindUniforms(View* parent) override;
    ColorMatchDelegate* delegate() const { return delegate_; }
    void setDelegate(ColorMatchDelegate* delegate) override { delegate_ = delegate; }  // not owned

    ImageView* imageView() const { return imageView_; }

private:
    bool photoPicked(const PhotoPtr& photo) override;

    ImageView* imageView_ = nullptr;  // owned by the strip
    ColorMatchDelegate* delegate_ = nullptr;
};

}  // namespace vl
