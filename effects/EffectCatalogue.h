#pragma once

// Every effect the dispatch knows: one row per mode name, in the dispatch table's order. A row holds the
// effect's facts (its class, auxiliary image, tiling, overlay, extra, preset list); the dispatch rows, the
// preset thumbnails and the effect benchmark are made from it. A row without .make is an effect still to
// come: the dispatch treats its name as unknown until its class exists.

#include <memory>
#include <span>
#include <string_view>

#include "engine/EffectRegistry.h"

namespace vl {

class MultiProgramUI;

struct EffectCatalogueRow {
    const char* name;                                 // the mode name, as the menus show it
    std::unique_ptr<MultiProgramUI> (*make)() = nullptr;
    const char* auxImage = nullptr;                   // bundle image for the auxiliary texture (unit 1)
    bool tiled = false;                               // the auxiliary image repeated over the picture
    bool overlay = true;                              // the processing overlay around the first render
    EffectExtra extra = EffectExtra::None;
    const char* presets = nullptr;                    // the preset list its chooser shows
};

class EffectCatalogue {
public:
    static std::span<const EffectCatalogueRow> rows();
    // The row of that mode name (compared whole), or null.
    static const EffectCatalogueRow* find(std::string_view name);
    // The row's effect, made fresh with its preset list; null for a name of no row or an effect still to come.
    static std::unique_ptr<MultiProgramUI> make(std::string_view name);
    static std::unique_ptr<MultiProgramUI> make(const EffectCatalogueRow& row);
};

// Installs the dispatch rows of the effects that exist, the pass-through effect and the colour transfer of the
// renderer's worker into the engine. The application calls it once at start, before the first effect is
// chosen.
void installEffectDispatch();

}  // namespace vl
