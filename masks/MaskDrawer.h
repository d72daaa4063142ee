#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelSlider.h"

namespace vl {

// What the two mask drawers share: a background that swallows touches, custom buttons with an image per
// control state, and the slider with its two-label caption.
class MaskDrawer : public View {
public:
    static constexpr double kOpenDuration = 0.3;

    using View::View;

    // A touch on the drawer outside its controls goes no further: it must not select, paint or pan.
    void touchesBegan(const std::set<Touch*>&, const Event&) override {}
    void touchesMoved(const std::set<Touch*>&, const Event&) override {}

    // A caption label; always the caption font and size, whatever is asked for.
    static std::shared_ptr<Label> newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                           float fontSize, bool bold);
    // The panel slider at frame with its caption (black shadow, then white text) under it, all added to view;
    // 0 to 1 at 0.5, continuous, sending sliderAction on value changed. The second argument is unused.
    PanelSlider* buildSlider(const Rect& frame, Slider* slider, const std::string& name, View* view);

protected:
    struct StateImage {
        unsigned state;
        const char* name;
    };
    // Frame and alpha changed together in one ease-in-out animation (at once for a duration of 0).
    void moveTo(const Rect& frame, double alpha, double duration);
    // A custom button sending action to the drawer on touch up inside, added to the drawer.
    Button* addButton(const Rect& frame, const char* normalImage, std::initializer_list<StateImage> more,
                      std::function<void(Control*)> action);

    virtual void sliderAction(Control* sender) = 0;
};

}  // namespace vl
