/*
 * Animates a patterned, translucent bar between its shown and hidden frames, changing position and
 * opacity together.
 */
#include "shell/SlidesBar.h"

#include "platform/ui/ImageCache.h"

namespace vl {

SlidesBar::SlidesBar(const Rect& frame) : View(frame) {
    setBackgroundPattern(ImageCache::uiImage("bgb.png"));
    setOpaque(false);
    setAlpha(kCreatedAlpha);
}

void SlidesBar::moveTo(const Rect& frame, double alpha) {
    View::animate(kDuration, AnimationCurve::EaseInOut, [this, frame, alpha] {
        setAlpha(alpha);
        setFrame(frame);
    });
}

void SlidesBar::hide() {
    moveTo(kHiddenFrame, 0);
    // The flag changes when the slide is requested, so isVisible does not wait for the 0.3 s to
    // pass.
    visible_ = false;
}

void SlidesBar::show() {
    moveTo(kShownFrame, kShownAlpha);
    visible_ = true;
}

}  // namespace vl
