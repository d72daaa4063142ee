#include "platform/ui/PanelSlider.h"

namespace vl {

bool PanelSlider::pointInside(Point p, const Event*) const {
    return bounds().insetBy(0, -kTouchMargin).contains(p);
}

}  // namespace vl
