#pragma once

#include <memory>
#include <string>

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/PanelSlider.h"
#include "platform/ui/ViewController.h"

namespace vl {

class Control;

// A portrait-only controller with a slider builder of its own: a panel slider from 0 to 1 at 0.5 that reports
// every move, under a caption of the slider's name. A screen that uses the builder answers sliderAction.
class SliderViewController : public ViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
        return orientation == InterfaceOrientation::Portrait;
    }

    // A caption label in the panels' font at 14 points, whatever size and weight are asked for.
    static std::shared_ptr<Label> newLabelWithPrimaryColor(const Color& primary, const Color& selected, float fontSize,
                                                           bool bold);
    // The slider at frame with its caption, added to view; value changes go to sliderAction. The slider
    // argument is not used.
    std::shared_ptr<PanelSlider> buildSlider(const Rect& frame, Slider* slider, const std::string& name, View* view);

protected:
    // Every value change of a built slider; nothing unless a screen overrides it.
    virtual void sliderAction(Control* /*sender*/) {}
};

}  // namespace vl
