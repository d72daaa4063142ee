#include "effects/LuPaint.h"

#include "platform/base/Machine.h"
#include "platform/services/PhotoPickerController.h"

namespace vl {

namespace {

constexpr PassPrograms kPrograms[] = {
    {"paint0", "edges3", nullptr},
    {"paint2", "aa", nullptr},
};

}  // namespace

LuPaint::LuPaint(std::function<bool()> tabletWithCamera)
    : PassTableEffect(kPrograms, 3), tabletWithCamera_(std::move(tabletWithCamera)) {
    modesAmount = tabletWithCamera_() ? 2 : 0;
}

float LuPaint::getTotalPasses() { return tabletWithCamera_() ? 3.0f : 1.0f; }

bool LuPaint::isTabletWithCamera() {
    // The machine identifier names the idiom; only a tablet is asked about its camera.
    return machineName().starts_with("iPad") &&
           PhotoPickerController::isSourceTypeAvailable(PhotoPickerSourceType::Camera);
}

}  // namespace vl
