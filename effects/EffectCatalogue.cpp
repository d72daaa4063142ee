/*
 * Holds the effects in one constant table and turns its rows into what the engine needs.
 * EffectCatalogue looks a row up by mode name and makes a fresh effect from it, while
 * installEffectDispatch walks the same table, wraps the making of each effect in a function and
 * hands the list to EffectRegistry. Both ways end in the make overload that takes a row, so an
 * effect is built the same way whichever is used. The table lasts for the whole run, which is why
 * rows can be handed out as pointers, references or a span.
 */
#include "effects/EffectCatalogue.h"

#include "effects/Auto.h"
#include "effects/BandW.h"
#include "effects/Bleach.h"
#include "effects/Blend.h"
#include "effects/Blur.h"
#include "effects/ColorTransfer.h"
#include "effects/ColorVignette.h"
#include "effects/Colora.h"
#include "effects/Colorb.h"
#include "effects/Colorc.h"
#include "effects/Deforms.h"
#include "effects/Dual.h"
#include "effects/Duotone.h"
#include "effects/Edges.h"
#include "effects/Engrave.h"
#include "effects/Enhance.h"
#include "effects/Escher.h"
#include "effects/Flip.h"
#include "effects/Glow.h"
#include "effects/Grain.h"
#include "effects/HDR.h"
#include "effects/Halftone.h"
#include "effects/Hatch.h"
#include "effects/Input.h"
#include "effects/LUDenoise.h"
#include "effects/Lineas.h"
#include "effects/Lomo.h"
#include "effects/LuBorder.h"
#include "effects/LuFlated.h"
#include "effects/LuPaint.h"
#include "effects/LuTextures.h"
#include "effects/MGradient.h"
#include "effects/Match.h"
#include "effects/Nothing.h"
#include "effects/Pastel.h"
#include "effects/Pixelate.h"
#include "effects/Recolor.h"
#include "effects/Refract.h"
#include "effects/Sepish.h"
#include "effects/Sharpen.h"
#include "effects/Simplify.h"
#include "effects/Sketch.h"
#include "effects/SliderAdjustments.h"
#include "effects/Straight.h"
#include "effects/Test.h"
#include "effects/Tiles.h"
#include "effects/Tint.h"
#include "effects/Tritone.h"
#include "effects/Warp.h"
#include "effects/Waves.h"
#include "engine/ColorMatchDelegate.h"

namespace vl {

namespace {

// Gives the effect classes makers of one signature, so that make<T> fits the plain function
// pointer in .make and can stand in a constexpr table. T needs a constructor that can be called
// without arguments; LuPaint meets this because its one parameter has a default.
template <typename T>
std::unique_ptr<MultiProgramUI> make() {
    return std::make_unique<T>();
}

using X = EffectExtra;

// Fields left out keep the defaults of EffectCatalogueRow: TMO gives only a name and a maker, so
// it has no auxiliary image, no tiling, the overlay on, no extra and no preset list. The named
// fields must stay in the order in which the struct declares them, or the table does not compile.
// Keep mode names distinct, because find stops at the first match and would not reach a second row
// of the same name.
constexpr EffectCatalogueRow kRows[] = {
    {.name = "INPUT", .make = make<Input>, .overlay = false},
    {.name = "TEST", .make = make<Test>, .auxImage = "sepia.png", .presets = "sepish"},
    {.name = "BLEND", .make = make<Blend>, .auxImage = "trans.png", .presets = "blend"},
    {.name = "GLASS", .make = make<Refract>, .auxImage = "mv0.jpg", .presets = "glass"},
    {.name = "SEPIA", .make = make<Sepish>, .auxImage = "sepia.png", .overlay = false, .presets = "sepish"},
    {.name = "ENHANCE", .make = make<Enhance>, .overlay = false, .presets = "enhance"},
    {.name = "PASTEL", .make = make<Pastel>, .auxImage = "tinta.png", .overlay = false, .presets = "pastel"},
    {.name = "B&W", .make = make<BandW>, .auxImage = "tinta.png", .overlay = false, .presets = "bandw"},
    {.name = "BW&C", .make = make<BWColor>, .overlay = false},
    {.name = "BLEACH", .make = make<Bleach>, .overlay = false},
    {.name = "DUOTONE", .make = make<Duotone>, .auxImage = "bwcurve.png", .overlay = false, .presets = "duotone"},
    {.name = "TRITONE", .make = make<Tritone>, .auxImage = "bwcurve.png"},
    {.name = "GRADIENT", .make = make<MGradient>, .presets = "gradient"},
    {.name = "MATCH", .make = make<Match>, .extra = X::Match},
    {.name = "EXPOSURE", .make = make<Exposure>},
    {.name = "VIBRANCE", .make = make<Vibrance>},
    {.name = "SATURATE", .make = make<Saturate>},
    {.name = "TINTER", .make = make<Tinter>, .overlay = false},
    {.name = "CHANNELS", .make = make<Channels>, .overlay = false},
    {.name = "ENHANCER", .make = make<Enhancer>},
    {.name = "RECOLOR", .make = make<Recolor>, .overlay = false, .presets = "rec"},
    {.name = "AUTO", .make = make<Auto>, .presets = "auto"},
    {.name = "FLIP", .make = make<Flip>, .presets = "flip"},
    {.name = "STRAIGHT", .make = make<Straight>},
    {.name = "DEFORMS", .make = make<Deforms>, .presets = "deforms"},
    {.name = "ESCHER", .make = make<Escher>, .presets = "escher"},
    {.name = "WAVES", .make = make<Waves>, .presets = "waves"},
    {.name = "WARP", .make = make<Warp>, .extra = X::Warp},
    {.name = "COLORS", .make = make<Colora>, .auxImage = "newcolors.png", .overlay = false, .presets = "colora"},
    {.name = "COLORS II", .make = make<Colorb>, .auxImage = "effect1.png", .overlay = false, .presets = "colorb"},
    {.name = "COLORS III", .make = make<Colorc>, .auxImage = "uno.png", .overlay = false, .presets = "colorc"},
    {.name = "LOMO", .make = make<Lomo>, .auxImage = "tinta.png", .overlay = false, .presets = "lomo"},
    {.name = "TINT", .make = make<Tint>, .auxImage = "tint.png", .overlay = false, .presets = "tint"},
    {.name = "BORDERS", .make = make<LuBorder>},
    {.name = "TEXTURES", .make = make<LuTextures>, .auxImage = "paper8.jpg", .tiled = true, .presets = "textures"},
    {.name = "VIGNETTE", .make = make<ColorVignette>, .presets = "vig"},
    {.name = "GRAIN", .make = make<Grain>, .presets = "noise"},
    {.name = "BLUR", .make = make<Blur>, .presets = "blur"},
    {.name = "LIGHT", .make = make<Glow>, .presets = "glow"},
    {.name = "DENOISE", .make = make<LUDenoise>},
    {.name = "SHARPEN", .make = make<Sharpen>, .presets = "sharpen"},
    {.name = "HIGH", .make = make<HDR>, .presets = "high"},
    {.name = "TMO", .make = make<ToneMap>},
    {.name = "TILES", .make = make<Tiles>, .presets = "tiles"},
    {.name = "PIXELS", .make = make<Pixelate>, .auxImage = "truchet.png", .presets = "px"},
    {.name = "MULTI", .make = make<Dual>, .presets = "dual"},
    {.name = "SIMPLIFY", .make = make<Simplify>},
    {.name = "PAINTERLY", .make = make<LuPaint>, .presets = "paint"},
    {.name = "EDGES", .make = make<Edges>, .presets = "edges"},
    {.name = "FLATED", .make = make<LuFlated>, .presets = "flat"},
    {.name = "ENGRAVE", .make = make<Engrave>, .presets = "engrave"},
    {.name = "HALFTONE", .make = make<Halftone>, .presets = "ht"},
    {.name = "HATCHES", .make = make<Hatch>, .extra = X::Hatch, .presets = "hatch"},
    {.name = "SKETCH", .make = make<Sketch>, .auxImage = "pen.jpg", .tiled = true, .presets = "sketch"},
    {.name = "LINES", .make = make<Lineas>, .presets = "lines"},
    {.name = "CROP", .make = make<Nothing>, .overlay = false, .extra = X::Crop},
};

// The renderer's first program: the plain base with the pass-through shader and no renderer link.
std::unique_ptr<Effect> makePlain() {
    // The base class itself is made here, not one of the effect classes, so no preset count,
    // slider or preset list is set.
    auto plain = std::make_unique<MultiProgramUI>();
    plain->loadWithShaderName("no_effect");
    return plain;
}

}  // namespace

// The span views the static array itself, so it copies nothing and stays valid for the whole run.
std::span<const EffectCatalogueRow> EffectCatalogue::rows() { return kRows; }

const EffectCatalogueRow* EffectCatalogue::find(std::string_view name) {
    // The comparison covers the full text and its case: "BLUR" finds its row, "Blur" and "BLU"
    // find none. The pointer returned leads into the static table, so the caller must not delete
    // it.
    for (const EffectCatalogueRow& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

std::unique_ptr<MultiProgramUI> EffectCatalogue::make(std::string_view name) {
    // An unknown name leaves a null row, which becomes a null effect instead of being
    // dereferenced.
    const EffectCatalogueRow* row = find(name);
    return row ? make(*row) : nullptr;
}

// The caller owns the effect, and a second call with the same row makes a separate one.
std::unique_ptr<MultiProgramUI> EffectCatalogue::make(const EffectCatalogueRow& row) {
    // The maker is a plain function pointer, so calling it while null would be undefined
    // behaviour.
    if (!row.make) return nullptr;
    std::unique_ptr<MultiProgramUI> effect = row.make();
    // This runs after the constructor, and only when the row names a list. BORDERS names none, so
    // the "border" that LuBorder's constructor stores is left as it is.
    if (row.presets) effect->setPresetName(row.presets);
    return effect;
}

void installEffectDispatch() {
    std::vector<EffectRow> dispatch;
    // The loop variable must stay a reference: the lambda below captures it, and a copy would be
    // gone by the time the engine asks for the effect.
    for (const EffectCatalogueRow& row : kRows) {
        if (!row.make) continue;
        // The capture refers to the element of kRows, not to anything local, so it remains valid
        // after this function returns. The preset list is not passed as a field here; it reaches
        // the effect through EffectCatalogue::make when the lambda runs.
        dispatch.push_back({.name = row.name,
                            .make = [&row] { return EffectCatalogue::make(row); },
                            .auxImage = row.auxImage,
                            .tiled = row.tiled,
                            .overlay = row.overlay,
                            .extra = row.extra});
    }
    // The list is moved because it is not needed here again. Outside the class, make<Input> names
    // the template above, not EffectCatalogue::make, so the pass-through effect is made without a
    // lookup in the table.
    EffectRegistry::install(std::move(dispatch), make<Input>, makePlain);
    installColorTransfer(transferColours);
}

}  // namespace vl
