/*
 * Pairs each file in the preset lists with the effect that shows it, producing the list of
 * thumbnails to draw. Menu names are gathered once, each list is matched against the catalogue's
 * rows, and its files become records numbered from row 0.
 */
#include "tools/thumbs/PresetThumbnails.h"

#include <set>
#include <string>

#include "effects/EffectCatalogue.h"
#include "effects/PresetLists.h"
#include "shell/EffectGroups.h"

namespace vl::thumbs {

namespace {

std::set<std::string> menuNames() {
    std::set<std::string> names;
    for (int group = EffectGroups::Effects; group <= EffectGroups::Adjust; ++group)
        for (bool iPhone4S : {false, true})
            for (std::string& name : EffectGroups::namesForGroup(group, iPhone4S)) names.insert(std::move(name));
    return names;
}

// A menu effect ends the search, while the first other match is only remembered. No match returns
// an empty string, which the engine renderer takes as the unedited photo.
std::string effectShowing(std::string_view list, const std::set<std::string>& menus) {
    std::string first;
    for (const EffectCatalogueRow& row : EffectCatalogue::rows()) {
        if (!row.presets || list != row.presets) continue;
        if (menus.count(row.name)) return row.name;
        if (first.empty()) first = row.name;
    }
    return first;
}

}  // namespace

std::vector<resgen::PresetThumbnail> presetThumbnails() {
    const std::set<std::string> menus = menuNames();
    std::vector<resgen::PresetThumbnail> out;
    for (const PresetList& list : PresetLists::all()) {
        const std::string effect = effectShowing(list.name, menus);
        for (size_t row = 0; row < list.files.size(); ++row)
            out.push_back({list.files[row], std::string(list.name), effect, static_cast<int>(row)});
    }
    return out;
}

}  // namespace vl::thumbs
