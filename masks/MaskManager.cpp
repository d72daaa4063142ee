/*
 * Holds the circles and the selected index, and turns touches in view points into changes in
 * picture units. A touch-down goes to selectMask, which settles the selection; later drag and
 * pinch steps act on whatever selected() finds, and do nothing when it finds none. getMasks copies
 * the result out as plain floats. Moves and hit tests also need the image size that reset stores.
 */
#include "masks/MaskManager.h"

#include <algorithm>
#include <cmath>

namespace vl {

namespace {

// The view the hit test assumes the picture is centred in, whatever the GL view's real size.
constexpr float kViewWidth = 320.0f;
constexpr float kViewHeight = 416.0f;

}  // namespace

void MaskManager::reset(float width, float height) {
    imageWidth_ = width;
    imageHeight_ = height;
    masks_.clear();
    selectedIndex_ = -1;
}

int MaskManager::getMasks(float block[16]) {
    // With a single new mask the block reads 0.5, 0.5, 0.25, 0.5, followed by twelve times -1.
    std::fill(block, block + 16, -1.0f);
    for (size_t k = 0; k < masks_.size() && k < kMaxMasks; ++k) {
        const Mask& mask = masks_[k];
        block[4 * k + 0] = mask.posX();
        block[4 * k + 1] = mask.posY();
        block[4 * k + 2] = mask.radius();
        block[4 * k + 3] = mask.blur();
    }
    return selectedIndex_;
}

// The delegate is not told of an addition, so the caller has to update its own controls.
void MaskManager::addMask() {
    if (getMasksAmount() >= kMaxMasks) return;
    Mask mask;
    mask.setPosX(0.5f);
    mask.setPosY(0.5f);
    mask.setBlur(0.5f);
    mask.setRadius(0.25f);
    masks_.push_back(mask);
    selectedIndex_ = getMasksAmount() - 1;
}

void MaskManager::removeSelectedMask() {
    if (!selected()) return;
    masks_.erase(masks_.begin() + selectedIndex_);
    // Cleared before the call-back, which reads the selection: the delegate must find -1 and not
    // the index of a mask that moved up.
    selectedIndex_ = -1;
    if (delegate_) delegate_->onDeletedMask();
}

void MaskManager::moveSelectedMask(float dx, float dy, float zoom) {
    Mask* mask = selected();
    // Before the first picture there is no size to divide by.
    if (!mask || !hasImage()) return;
    // Example: a 32 point step at zoom 2 on an image 640 wide adds 32 * 2 / 640 = 0.1. The y step
    // is subtracted because view points count down and picture units count up.
    mask->setPosX(mask->posX() + dx * zoom / imageWidth_);
    mask->setPosY(mask->posY() - dy * zoom / imageHeight_);
}

bool MaskManager::insideCircle(float maskX, float maskY, float radius, float x, float y, float zoom) const {
    // Written as a negated comparison so that NaN is refused too. An infinite zoom would make w
    // and h zero, and both are divisors below.
    if (!hasImage() || !(zoom > 0.0f) || !std::isfinite(zoom)) return false;
    const float s = 1.0f / zoom;
    const float w = imageWidth_ * s;
    const float h = imageHeight_ * s;
    // Example: a 640 x 640 image at zoom 2 is 320 x 320 points, with 48 points free above and
    // below. Point (80, 128) gives u = 80 / 320 = 0.25 and v = 1 - 80 / 320 = 0.75.
    const float u = (x - (kViewWidth - w) / 2.0f) / w;
    const float v = 1.0f - (y - (kViewHeight - h) / 2.0f) / h;
    return std::sqrt((maskX - u) * (maskX - u) + (maskY - v) * (maskY - v)) < radius * s;
}

void MaskManager::resizeSelectedMask(float delta) {
    Mask* mask = selected();
    if (!mask) return;
    // Example: a scale going from 1.0 to 1.2 gives delta -0.2, and a radius of 0.25 grows to 0.35.
    mask->setRadius(std::max(mask->radius() - delta / 2.0f, kMinRadius));
}

// The selected mask is tested first, so an overlapping mask earlier in the list cannot take over a
// drag. False covers both a kept selection and a miss, and a miss leaves the selection as it was.
bool MaskManager::selectMask(float x, float y, float zoom) {
    if (const Mask* current = selected();
        current && insideCircle(current->posX(), current->posY(), current->radius(), x, y, zoom)) {
        return false;
    }
    for (int k = 0; k < getMasksAmount(); ++k) {
        const Mask& mask = masks_[k];
        if (insideCircle(mask.posX(), mask.posY(), mask.radius(), x, y, zoom)) {
            // Set before the call-back, since the panel reads the blur of the newly selected mask
            // there.
            selectedIndex_ = k;
            if (delegate_) delegate_->onSelectMask();
            return true;
        }
    }
    return false;
}

float MaskManager::getSelectedBlur() const {
    const Mask* mask = selected();
    return mask ? mask->blur() : 0.0f;
}

void MaskManager::setSelectedBlur(float blur) {
    if (Mask* mask = selected()) mask->setBlur(blur);
}

// The pointer leads into the vector, so it must not be kept across addMask, removeSelectedMask or
// reset.
Mask* MaskManager::selected() {
    return selectedIndex_ >= 0 && selectedIndex_ < getMasksAmount() ? &masks_[selectedIndex_] : nullptr;
}

const Mask* MaskManager::selected() const {
    return selectedIndex_ >= 0 && selectedIndex_ < getMasksAmount() ? &masks_[selectedIndex_] : nullptr;
}

}  // namespace vl
