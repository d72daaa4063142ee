/*
 * Accepts rotation to the two portrait orientations and refuses the rest; the held controller
 * plays no part.
 */
#include "shell/RootViewController.h"

#include "shell/DetailViewController.h"

namespace vl {

bool RootViewController::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
    return orientation == InterfaceOrientation::Portrait || orientation == InterfaceOrientation::PortraitUpsideDown;
}

}  // namespace vl
