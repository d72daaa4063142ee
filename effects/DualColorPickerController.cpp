#include "effects/DualColorPickerController.h"

#include "effects/DualColorPickerControllerDelegate.h"
#include "platform/base/Log.h"
#include "platform/ui/HueStripView.h"
#include "platform/ui/InterfaceLoader.h"

namespace vl {

DualColorPickerController::DualColorPickerController() {
    registerOutlet("view", [this](const ViewPtr& v) {
        setView(v);
        return true;
    });
    registerOutlet("colorChip", colorChip);
    registerOutlet("colorPicker", colorPicker);
    registerOutlet("huePicker", huePicker);
    setContentSizeForViewInPopover({320, 410});
}

DualColorPickerController::~DualColorPickerController() {
    // The square may outlive the controller for a moment (a fading popover); it must not report to it.
    if (colorPicker) colorPicker->setDelegate(nullptr);
}

void DualColorPickerController::loadView() {
    if (InterfaceLoader::load(kInterfaceFile, this).empty() || !isViewLoaded()) {
        // The popover still opens, empty, rather than not at all; the loader said why.
        logLine(std::string("The colour popover could not be built from ") + kInterfaceFile);
        setView(std::make_shared<View>(Rect{0, 0, 320, 410}));
    }
}

void DualColorPickerController::viewDidLoad() {
    ViewController::viewDidLoad();
    setColor(startColor);
}

void DualColorPickerController::setColor(const Color& color) {
    if (colorChip) colorChip->setBackgroundColor(color);
    if (colorPicker) colorPicker->setColor(color);
    if (huePicker) huePicker->setColor(color);
    startColor = color;
}

void DualColorPickerController::colorPicked(const Color& color, SaturationBrightnessView*) {
    if (colorChip) colorChip->setBackgroundColor(color);
    const float components[] = {color.r, color.g, color.b, color.a};
    if (delegate_) delegate_->colorPicked(this, components);
}

}  // namespace vl
