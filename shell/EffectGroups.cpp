/*
 * Builds the menu names of one toolbar group as a fresh list on each call. The model check is
 * separate: the caller passes its answer in, so the list depends on the two arguments alone.
 */
#include "shell/EffectGroups.h"

#include "engine/CCDeviceHardware.h"

namespace vl {

std::vector<std::string> EffectGroups::namesForGroup(int group, bool iPhone4S) {
    std::vector<std::string> names;
    switch (group) {
        case Effects:
            names = {"INPUT", "CROP",  "FLIP",   "STRAIGHT", "WARP",  "DEFORMS", "WAVES",
                     "GLASS", "TILES", "PIXELS", "ESCHER",   "MULTI", "GRAIN",   "VIGNETTE"};
            // Added last, so the other effects keep the same index with or without it.
            if (iPhone4S) names.push_back("LIGHT");
            break;
        case Styles:
            names = {"INPUT", "SKETCH"};
            // Goes in before the rest, so later names move by one: "PAINTERLY" is item 3 with the
            // flag and item 2 without.
            if (iPhone4S) names.push_back("SIMPLIFY");
            names.insert(names.end(),
                         {"PAINTERLY", "EDGES", "FLATED", "TEXTURES", "LINES", "HALFTONE", "HATCHES", "ENGRAVE"});
            break;
        case Colour:
            names = {"INPUT", "ENHANCE", "PASTEL",    "BLEACH",     "B&W",    "BW&C",     "DUOTONE", "SEPIA",
                     "LOMO",  "TINT",    "COLORS",    "COLORS II",  "COLORS III", "TINTER", "CHANNELS", "RECOLOR"};
            break;
        case Adjust:
            names = {"INPUT", "HIGH", "TMO", "ENHANCER", "BLUR", "SHARPEN", "VIBRANCE", "SATURATE", "EXPOSURE"};
            break;
        default:
            break;
    }
    return names;
}

bool EffectGroups::isIPhone4S() { return CCDeviceHardware().platformString() == "iPhone 4S"; }

}  // namespace vl
