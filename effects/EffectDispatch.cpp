/*
 * Builds the engine's table of effects and installs it with two further makers, one for the
 * pass-through effect and one for the plain base program. Rows hold makers rather than effects, so
 * installing the table constructs no effect; one comes into being when its maker is called. The
 * colour transfer is installed in the same call.
 */
#include "effects/EffectDispatch.h"

#include "effects/Auto.h"
#include "effects/BWColor.h"
#include "effects/Bleach.h"
#include "effects/Channels.h"
#include "effects/Enhance.h"
#include "effects/Enhancer.h"
#include "effects/Exposure.h"
#include "effects/Flip.h"
#include "effects/HDR.h"
#include "effects/Input.h"
#include "effects/Nothing.h"
#include "effects/Pastel.h"
#include "effects/Recolor.h"
#include "effects/Saturate.h"
#include "effects/Sepish.h"
#include "effects/Sharpen.h"
#include "effects/Test.h"
#include "effects/Tinter.h"
#include "effects/ToneMap.h"
#include "effects/Vibrance.h"
#include "effects/Warp.h"
#include "effects/ColorTransfer.h"
#include "engine/ColorMatchDelegate.h"
#include "engine/EffectRegistry.h"

namespace vl {

namespace {

// Returns the new effect as a pointer to the base, so that makers of different classes share one
// signature. T must be constructible without arguments.
template <typename T>
std::unique_ptr<MultiProgramUI> make() {
    return std::make_unique<T>();
}

// The renderer's first program: the plain base with the pass-through shader and no renderer link.
std::unique_ptr<MultiProgramUI> makePlain() {
    auto plain = std::make_unique<MultiProgramUI>();
    plain->loadWithShaderName("no_effect");
    return plain;
}

// The rows in table order; the rows of effects still to come join in their places.
std::vector<EffectRow> rows() {
    using E = EffectExtra;
    // The values are matched by position: name, maker, auxiliary image, tiled, overlay, extra. The
    // two booleans side by side are easy to swap without a compile error: TEST has false, true,
    // which means not tiled but with the overlay, and SEPIA has false, false, which means neither.
    return {
        {"INPUT", make<Input>, nullptr, false, false, E::None},
        {"TEST", make<Test>, "sepia.png", false, true, E::None},
        {"SEPIA", make<Sepish>, "sepia.png", false, false, E::None},
        {"ENHANCE", make<Enhance>, nullptr, false, false, E::None},
        {"PASTEL", make<Pastel>, "tinta.png", false, false, E::None},
        {"BW&C", make<BWColor>, nullptr, false, false, E::None},
        {"BLEACH", make<Bleach>, nullptr, false, false, E::None},
        {"EXPOSURE", make<Exposure>, nullptr, false, true, E::None},
        {"VIBRANCE", make<Vibrance>, nullptr, false, true, E::None},
        {"SATURATE", make<Saturate>, nullptr, false, true, E::None},
        {"TINTER", make<Tinter>, nullptr, false, false, E::None},
        {"CHANNELS", make<Channels>, nullptr, false, false, E::None},
        {"ENHANCER", make<Enhancer>, nullptr, false, true, E::None},
        {"RECOLOR", make<Recolor>, nullptr, false, false, E::None},
        {"AUTO", make<Auto>, nullptr, false, true, E::None},
        {"FLIP", make<Flip>, nullptr, false, true, E::None},
        {"WARP", make<Warp>, nullptr, false, true, E::Warp},
        {"SHARPEN", make<Sharpen>, nullptr, false, true, E::None},
        {"HIGH", make<HDR>, nullptr, false, true, E::None},
        {"TMO", make<ToneMap>, nullptr, false, true, E::None},
        {"CROP", make<Nothing>, nullptr, false, false, E::Crop},
    };
}

}  // namespace

void installEffectDispatch() {
    // The vector from rows() is a temporary, so the registry receives the table without a copy
    // being kept here.
    EffectRegistry::install(rows(), make<Input>, makePlain);
    installColorTransfer(transferColours);
}

}  // namespace vl
