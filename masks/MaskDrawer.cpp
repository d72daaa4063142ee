/*
 * Builds the controls of the mask drawers and slides the drawers between positions. Each control
 * is handed to a view's subview list and returned as a raw pointer, so that pointer is good only
 * while the view keeps the control. Button presses run the action passed in, while slider changes
 * reach the derived drawer through the virtual sliderAction.
 */
#include "masks/MaskDrawer.h"

#include "platform/ui/ImageCache.h"

namespace vl {

std::shared_ptr<Label> MaskDrawer::newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                            float /*fontSize*/, bool /*bold*/) {
    // Captions reach below the slider; touches on them belong to the drawer.
    return PanelSlider::captionLabel(primary, selected);
}

// The slider is added to view but reports to this drawer, through a captured raw pointer. If the
// two differ, the drawer must outlive the slider.
PanelSlider* MaskDrawer::buildSlider(const Rect& frame, Slider* /*slider*/, const std::string& name, View* view) {
    PanelSlider::addCaption(view, frame, name, {0.5, 0.8}, {0, 0});

    auto made = PanelSlider::create(frame);
    made->setBackgroundColor(Color::clear());
    made->setOpaque(false);
    made->setMinimumValue(0);
    made->setMaximumValue(1);
    made->setValue(0.5);
    made->setContinuous(true);
    made->setMinimumTrackImage(StretchableImage(ImageCache::uiImage("blue_track.png"), 10, 0));
    made->setMaximumTrackImage(StretchableImage(ImageCache::uiImage("grey_track.png"), 10, 0));
    // One image serves all three states, so the thumb looks the same at rest, pressed and
    // selected.
    const ImagePtr thumb = ImageCache::uiImage("screw.png");
    for (unsigned state : {ControlStateSelected, ControlStateNormal, ControlStateHighlighted})
        made->setThumbImage(thumb, state);
    made->addTarget(ControlEvent::ValueChanged, [this](Control* sender) { sliderAction(sender); });
    made->setName(name);
    view->addSubview(made);
    return made.get();
}

void MaskDrawer::moveTo(const Rect& frame, double alpha, double duration) {
    // The frame is captured by value, so the closure does not depend on the caller's reference.
    View::animate(duration, AnimationCurve::EaseInOut, [this, frame, alpha] {
        setAlpha(alpha);
        setFrame(frame);
    });
}

Button* MaskDrawer::addButton(const Rect& frame, const char* normalImage, std::initializer_list<StateImage> more,
                              std::function<void(Control*)> action) {
    auto button = Button::create(frame);
    button->setImage(ImageCache::uiImage(normalImage), ControlStateNormal);
    for (const StateImage& extra : more) button->setImage(ImageCache::uiImage(extra.name), extra.state);
    button->addTarget(ControlEvent::TouchUpInside, std::move(action));
    addSubview(button);
    return button.get();
}

}  // namespace vl
