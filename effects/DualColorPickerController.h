#pragma once

#include <memory>

#include "platform/base/Color.h"
#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/SaturationBrightnessView.h"
#include "platform/ui/ViewController.h"

namespace vl {

class DualColorPickerControllerDelegate;
class HueStripView;

// The content of a colour popover: a chip showing the current colour, a saturation and brightness square and
// a hue strip, from the interface file "DualColorPickerController" (the square's delegate is the controller,
// the strip's the square). Every colour the square reports goes on to the delegate with this controller, so an
// effect with several colours tells them apart. The views keep their own state once loaded, so a popover
// shown again shows the last colour picked.
class DualColorPickerController : public ViewController, public InterfaceOwner, public SaturationBrightnessDelegate {
public:
    static constexpr const char* kInterfaceFile = "DualColorPickerController";

    DualColorPickerController();
    ~DualColorPickerController() override;

    // The chip, the square and the strip take the colour without reporting it; before the view is loaded
    // only startColor does.
    void setColor(const Color& color);
    // From the square: the chip shows the colour and the delegate hears of it.
    void colorPicked(const Color& color, SaturationBrightnessView* picker) override;

    DualColorPickerControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(DualColorPickerControllerDelegate* delegate) { delegate_ = delegate; }  // not owned

    void loadView() override;
    void viewDidLoad() override;

    // The outlets (null until the view is loaded), for the shell and tests.
    View* chip() const { return colorChip.get(); }
    SaturationBrightnessView* square() const { return colorPicker.get(); }
    HueStripView* strip() const { return huePicker.get(); }
    const Color& startingColor() const { return startColor; }

private:
    ViewPtr colorChip;
    std::shared_ptr<SaturationBrightnessView> colorPicker;
    std::shared_ptr<HueStripView> huePicker;
    DualColorPickerControllerDelegate* delegate_ = nullptr;
    Color startColor = Color::black();
};

}  // namespace vl
