#include "effects/EffectDispatch.h"

#include "effects/BWColor.h"
#include "effects/Channels.h"
#include "effects/ColorVignette.h"
#include "effects/Enhancer.h"
#include "effects/Exposure.h"
#include "effects/Flip.h"
#include "effects/Input.h"
#include "effects/LuBorder.h"
#include "effects/MGradient.h"
#include "effects/Nothing.h"
#include "effects/Saturate.h"
#include "effects/Tinter.h"
#include "effects/ToneMap.h"
#include "effects/Tritone.h"
#include "effects/Vibrance.h"
#include "effects/Warp.h"
#include "effects/ColorTransfer.h"
#include "engine/ColorMatchDelegate.h"
#include "engine/EffectRegistry.h"

namespace vl {

namespace {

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
    return {
        {"INPUT", make<Input>, nullptr, false, false, E::None},
        {"BW&C", make<BWColor>, nullptr, false, false, E::None},
        {"TRITONE", make<Tritone>, "bwcurve.png", false, true, E::None},
        {"GRADIENT", make<MGradient>, nullptr, false, true, E::None},
        {"EXPOSURE", make<Exposure>, nullptr, false, true, E::None},
        {"VIBRANCE", make<Vibrance>, nullptr, false, true, E::None},
        {"SATURATE", make<Saturate>, nullptr, false, true, E::None},
        {"TINTER", make<Tinter>, nullptr, false, false, E::None},
        {"CHANNELS", make<Channels>, nullptr, false, false, E::None},
        {"ENHANCER", make<Enhancer>, nullptr, false, true, E::None},
        {"FLIP", make<Flip>, nullptr, false, true, E::None},
        {"WARP", make<Warp>, nullptr, false, true, E::Warp},
        {"BORDERS", make<LuBorder>, nullptr, false, true, E::None},
        {"VIGNETTE", make<ColorVignette>, nullptr, false, true, E::None},
        {"TMO", make<ToneMap>, nullptr, false, true, E::None},
        {"CROP", make<Nothing>, nullptr, false, false, E::Crop},
    };
}

}  // namespace

void installEffectDispatch() {
    EffectRegistry::install(rows(), make<Input>, makePlain);
    installColorTransfer(transferColours);
}

}  // namespace vl
