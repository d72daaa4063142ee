/*
 * Keeps the one installed chooser in a function-local static, which is constructed on first use.
 */
#include "platform/front/ScriptHooks.h"

namespace vl {

namespace {
EffectChooser& chooser() {
    static EffectChooser installed;
    return installed;
}
}  // namespace

void installEffectChooser(EffectChooser c) { chooser() = std::move(c); }

const EffectChooser& installedEffectChooser() { return chooser(); }

}  // namespace vl
