#pragma once

#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace vl {

// The slider of every panel: a plain horizontal slider with no value bubble whose touch area reaches
// 10 points above and below its bounds, so a thin track is easy to hit with a finger. Panels put a caption
// of two labels under it; each panel gives its own tracks, start value and the event it acts on.
class PanelSlider : public Slider {
public:
    static constexpr double kTouchMargin = 10;
    static constexpr const char* kCaptionFont = "NeutraText-Demi";
    static constexpr double kCaptionSize = 14;

    using Slider::Slider;
    static std::shared_ptr<PanelSlider> create(const Rect& frame = {}) { return std::make_shared<PanelSlider>(frame); }
    std::string className() const override { return "PanelSlider"; }

    // Top and left edges of the grown area are inside, bottom and right edges are not.
    bool pointInside(Point p, const Event* event) const override;

    // A caption label: empty frame, the caption font at size, clear background, text colour primary and
    // selected when highlighted. Captions are decoration: touches go to what lies beneath.
    static std::shared_ptr<Label> captionLabel(const Color& primary, const Color& selected,
                                               double size = kCaptionSize);
    // The caption of a slider at frame: name centred in black at shadowOffset from the frame's origin, then
    // in white at textOffset, each as wide as the frame and 60 points high, added to view in that order.
    static void addCaption(View* view, const Rect& frame, const std::string& name, Point shadowOffset,
                           Point textOffset);
};

}  // namespace vl
