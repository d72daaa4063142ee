#pragma once

#include <span>

namespace vl {

class DualColorPickerController;

// Told of every colour a colour popover picks. The colour comes as its colour space gives it: red, green,
// blue and alpha from the popover's picker; other spaces give other counts (a grey has two).
class DualColorPickerControllerDelegate {
public:
    virtual ~DualColorPickerControllerDelegate() = default;
    virtual void colorPicked(DualColorPickerController* controller, std::span<const float> color) = 0;
};

}  // namespace vl
