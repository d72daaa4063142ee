// The effect catalogue against the dispatch table and the preset lists it must hold: every row's class, auxiliary
// image, tiling, overlay, extra and preset list; every menu name has a row; the dispatch gets exactly the rows
// whose class exists.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "effects/EffectCatalogue.h"
#include "effects/MultiProgramUI.h"
#include "effects/PresetLists.h"
#include "engine/EffectRegistry.h"
#include "shell/EffectGroups.h"
#include "support/GLTestContext.h"

namespace vl {
namespace {

// One hand-written row, compared field by field with the catalogue row at the same index.
// className is written without the vl:: prefix, in the form className() below returns. The table
// fills these fields by position, so moving one here means reordering every row of kTable.
struct Expected {
    const char* name;
    const char* className;
    const char* auxImage;  // nullptr: none
    bool tiled;
    bool overlay;
    EffectExtra extra;
    // Checked twice: against the row's own list and, when set, against presetListName() of the
    // effect built from the row. With nullptr the second check is skipped, because an effect
    // without a preset button may still name a list, as STRAIGHT does with "nada".
    const char* presets;  // the list the effect's chooser shows; nullptr: no preset button
};

using X = EffectExtra;

// The dispatch table in its order, with the list each effect's preset button shows.
const Expected kTable[] = {
    {"INPUT", "Input", nullptr, false, false, X::None, nullptr},
    {"TEST", "Test", "sepia.png", false, true, X::None, "sepish"},
    {"BLEND", "Blend", "trans.png", false, true, X::None, "blend"},
    {"GLASS", "Refract", "mv0.jpg", false, true, X::None, "glass"},
    {"SEPIA", "Sepish", "sepia.png", false, false, X::None, "sepish"},
    {"ENHANCE", "Enhance", nullptr, false, false, X::None, "enhance"},
    {"PASTEL", "Pastel", "tinta.png", false, false, X::None, "pastel"},
    {"B&W", "BandW", "tinta.png", false, false, X::None, "bandw"},
    {"BW&C", "BWColor", nullptr, false, false, X::None, nullptr},
    {"BLEACH", "Bleach", nullptr, false, false, X::None, nullptr},
    {"DUOTONE", "Duotone", "bwcurve.png", false, false, X::None, "duotone"},
    {"TRITONE", "Tritone", "bwcurve.png", false, true, X::None, nullptr},
    {"GRADIENT", "MGradient", nullptr, false, true, X::None, "gradient"},
    {"MATCH", "Match", nullptr, false, true, X::Match, nullptr},
    {"EXPOSURE", "Exposure", nullptr, false, true, X::None, nullptr},
    {"VIBRANCE", "Vibrance", nullptr, false, true, X::None, nullptr},
    {"SATURATE", "Saturate", nullptr, false, true, X::None, nullptr},
    {"TINTER", "Tinter", nullptr, false, false, X::None, nullptr},
    {"CHANNELS", "Channels", nullptr, false, false, X::None, nullptr},
    {"ENHANCER", "Enhancer", nullptr, false, true, X::None, nullptr},
    {"RECOLOR", "Recolor", nullptr, false, false, X::None, "rec"},
    {"AUTO", "Auto", nullptr, false, true, X::None, "auto"},
    {"FLIP", "Flip", nullptr, false, true, X::None, "flip"},
    {"STRAIGHT", "Straight", nullptr, false, true, X::None, nullptr},
    {"DEFORMS", "Deforms", nullptr, false, true, X::None, "deforms"},
    {"ESCHER", "Escher", nullptr, false, true, X::None, "escher"},
    {"WAVES", "Waves", nullptr, false, true, X::None, "waves"},
    {"WARP", "Warp", nullptr, false, true, X::Warp, nullptr},
    {"COLORS", "Colora", "newcolors.png", false, false, X::None, "colora"},
    {"COLORS II", "Colorb", "effect1.png", false, false, X::None, "colorb"},
    {"COLORS III", "Colorc", "uno.png", false, false, X::None, "colorc"},
    {"LOMO", "Lomo", "tinta.png", false, false, X::None, "lomo"},
    {"TINT", "Tint", "tint.png", false, false, X::None, "tint"},
    {"BORDERS", "LuBorder", nullptr, false, true, X::None, nullptr},
    {"TEXTURES", "LuTextures", "paper8.jpg", true, true, X::None, "textures"},
    {"VIGNETTE", "ColorVignette", nullptr, false, true, X::None, "vig"},
    {"GRAIN", "Grain", nullptr, false, true, X::None, "noise"},
    {"BLUR", "Blur", nullptr, false, true, X::None, "blur"},
    {"LIGHT", "Glow", nullptr, false, true, X::None, "glow"},
    {"DENOISE", "LUDenoise", nullptr, false, true, X::None, nullptr},
    {"SHARPEN", "Sharpen", nullptr, false, true, X::None, "sharpen"},
    {"HIGH", "HDR", nullptr, false, true, X::None, "high"},
    {"TMO", "ToneMap", nullptr, false, true, X::None, nullptr},
    {"TILES", "Tiles", nullptr, false, true, X::None, "tiles"},
    {"PIXELS", "Pixelate", "truchet.png", false, true, X::None, "px"},
    {"MULTI", "Dual", nullptr, false, true, X::None, "dual"},
    {"SIMPLIFY", "Simplify", nullptr, false, true, X::None, nullptr},
    {"PAINTERLY", "LuPaint", nullptr, false, true, X::None, "paint"},
    {"EDGES", "Edges", nullptr, false, true, X::None, "edges"},
    {"FLATED", "LuFlated", nullptr, false, true, X::None, "flat"},
    {"ENGRAVE", "Engrave", nullptr, false, true, X::None, "engrave"},
    {"HALFTONE", "Halftone", nullptr, false, true, X::None, "ht"},
    {"HATCHES", "Hatch", nullptr, false, true, X::Hatch, "hatch"},
    {"SKETCH", "Sketch", "pen.jpg", true, true, X::None, "sketch"},
    {"LINES", "Lineas", nullptr, false, true, X::None, "lines"},
    {"CROP", "Nothing", nullptr, false, false, X::Crop, nullptr},
};

// Makes nullable C strings comparable by content: null becomes "(none)", so two nulls match and a
// null against a real name fails with a readable message. Building a std::string straight from
// null would be undefined.
std::string text(const char* s) { return s ? s : "(none)"; }

// typeid on a reference to a polymorphic class gives the class of the object itself, so a row
// whose maker builds the wrong subclass is found out although the pointer's type is the base.
std::string className(const MultiProgramUI& effect) {
    int status = 0;
    // Given no buffer, __cxa_demangle allocates the result with malloc, and the caller must free
    // it. The text is therefore copied into a std::string before the free. On failure the raw type
    // name is used instead, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(typeid(effect).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(effect).name();
    std::free(demangled);
    // rfind with position 0 tests only the start of the name, so "vl::Flip" becomes "Flip", while
    // a name with vl:: further in stays whole.
    return name.rfind("vl::", 0) == 0 ? name.substr(4) : name;
}

// The tests that build effects or install the dispatch use the GL fixture, since an effect may
// load its shaders in its constructor. The list test at the end builds no effect and goes without
// it.
class EffectCatalogueTest : public test::GLTest {};

TEST_F(EffectCatalogueTest, EveryRowHoldsTheDispatchTablesFactsAndItsPresetList) {
    const auto rows = EffectCatalogue::rows();
    // Fatal on purpose: the loop reads kTable with the catalogue's index, so a longer catalogue
    // would run past the table's end.
    ASSERT_EQ(rows.size(), std::size(kTable));
    for (size_t i = 0; i < rows.size(); ++i) {
        const EffectCatalogueRow& row = rows[i];
        const Expected& e = kTable[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(row.name, e.name);
        EXPECT_EQ(text(row.auxImage), text(e.auxImage));
        EXPECT_EQ(row.tiled, e.tiled);
        EXPECT_EQ(row.overlay, e.overlay);
        EXPECT_EQ(row.extra, e.extra);
        EXPECT_EQ(text(row.presets), text(e.presets));
        // The row's data has been compared by now; only the class and the effect's own list name
        // need an effect that can be built.
        if (!row.make) continue;  // still to come
        std::unique_ptr<MultiProgramUI> effect = EffectCatalogue::make(row);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(className(*effect), e.className);
        if (e.presets) {
            EXPECT_EQ(effect->presetListName(), e.presets);
        }
    }
    // Compares addresses, so find must return the row inside the table itself, not a copy.
    // Counting from 0, "COLORS II" is row 29, between "COLORS" and "COLORS III", which also shows
    // that names are matched whole.
    EXPECT_EQ(EffectCatalogue::find("COLORS II"), &rows[29]);
    // The lookup respects case: the table has "LOMO", and "lomo" finds nothing.
    EXPECT_EQ(EffectCatalogue::find("lomo"), nullptr);
}

TEST_F(EffectCatalogueTest, EveryMenuNameHasARowAndTheDispatchGetsTheRowsWhoseEffectExists) {
    // Goes through the four groups for both values of iPhone4S, so a name that appears in only one
    // of the two menus is looked up as well.
    for (int group = 1; group <= 4; ++group)
        for (bool iPhone4S : {false, true})
            for (const std::string& name : EffectGroups::namesForGroup(group, iPhone4S))
                EXPECT_NE(EffectCatalogue::find(name), nullptr) << name;

    // Has to run before the registry is read below, as this call puts the catalogue's rows there.
    installEffectDispatch();
    std::vector<std::string> built, dispatched;
    for (const EffectCatalogueRow& row : EffectCatalogue::rows())
        if (row.make) built.emplace_back(row.name);
    for (const EffectRow& row : EffectRegistry::rows()) dispatched.emplace_back(row.name);
    // Comparing vectors, not sets, makes order and repeats count: a row installed twice or out of
    // the catalogue's order fails here.
    EXPECT_EQ(dispatched, built);
    EXPECT_EQ(EffectRegistry::find("CROP")->extra, EffectExtra::Crop);
}

TEST(EffectCatalogueLists, EveryNamedListExistsAndOnlyB2bIsNamedByNoRow) {
    std::set<std::string> named;
    for (const EffectCatalogueRow& row : EffectCatalogue::rows())
        if (row.presets) {
            // A set, because two rows may share a list: TEST and SEPIA both name "sepish".
            named.insert(row.presets);
            EXPECT_FALSE(PresetLists::filesFor(row.presets).empty()) << row.presets;
        }
    std::set<std::string> unnamed;
    for (const PresetList& list : PresetLists::all())
        if (!named.count(std::string(list.name))) unnamed.insert(std::string(list.name));
    // Fails in both directions: a new list that no row names adds an entry, and a row that starts
    // to name "b2b" leaves the set empty.
    EXPECT_EQ(unnamed, std::set<std::string>{"b2b"});
}

}  // namespace
}  // namespace vl
