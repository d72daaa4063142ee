#pragma once

#include "effects/SecondPhotoEffect.h"

namespace vl {

// BLEND: a photo picked from the library becomes the auxiliary texture, stretched over the whole picture, and is
// blended over it in one of 25 modes, the preset row; each group of five modes is one program body after the
// prologue introb.
class Blend : public SecondPhotoEffect {
public:
    Blend();
    // The base's controls and the photo button.
    void bindUniforms(View* parent) override;
    // mode = the row; the body of the row's group of five is loaded, and the picture re-rendered.
    void modePicked(const std::string& text) override;

private:
    bool photoPicked(const PhotoPtr& photo) override;
};

}  // namespace vl
