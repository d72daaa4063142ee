/*
 * Builds captioned sliders for a panel and routes their changes to the controller. buildSlider
 * adds the caption, sets up the slider and puts it in the given view, then also returns it, so
 * view and caller can both hold it. Moves arrive at the virtual sliderAction, which a derived
 * screen overrides.
 */
#include "shell/SliderViewController.h"

#include "platform/ui/ImageCache.h"

namespace vl {

std::shared_ptr<Label> SliderViewController::newLabelWithPrimaryColor(const Color& primary, const Color& selected,
                                                                      float /*fontSize*/, bool /*bold*/) {
    return PanelSlider::captionLabel(primary, selected);
}

std::shared_ptr<PanelSlider> SliderViewController::buildSlider(const Rect& frame, Slider* /*slider*/,
                                                               const std::string& name, View* view) {
    // The black text shows as a shadow 0.5 points right of and 0.8 points below the white.
    PanelSlider::addCaption(view, frame, name, {0.5, 0.8}, {0, 0});

    auto slider = PanelSlider::create(frame);
    // The handler holds a bare this, so the controller must outlive any slider still sending
    // events.
    slider->addTarget(ControlEvent::ValueChanged, [this](Control* sender) { sliderAction(sender); });
    slider->setBackgroundColor(Color::clear());
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setContinuous(true);
    slider->setValue(0.5);
    slider->setMinimumTrackImage(StretchableImage(ImageCache::uiImage("blue_track.png"), 10, 0));
    slider->setMaximumTrackImage(StretchableImage(ImageCache::uiImage("grey_track.png"), 10, 0));
    const ImagePtr thumb = ImageCache::uiImage("screw.png");
    // One image for all three states keeps the thumb looking the same while it is held.
    for (unsigned state : {ControlStateNormal, ControlStateHighlighted, ControlStateSelected})
        slider->setThumbImage(thumb, state);
    view->addSubview(slider);
    return slider;
}

}  // namespace vl
