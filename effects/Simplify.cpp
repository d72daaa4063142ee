/*
 * Sets up a single program and derives its number of passes from the device model.
 */
#include "effects/Simplify.h"

#include "engine/CCDeviceHardware.h"

namespace vl {

Simplify::Simplify() {
    loadWithBuiltInText("malik");
    featuresAmount = 1;
}

float Simplify::getTotalPasses() { return CCDeviceHardware().platformString() == "iPhone 4S" ? 7.0f : 5.0f; }

}  // namespace vl
