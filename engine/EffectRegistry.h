#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vl {

class Effect;

using EffectFactory = std::function<std::unique_ptr<Effect>()>;

// What a row does besides making its effect: hatching is loaded before the effect is made, the others after.
enum class EffectExtra { None, Hatch, Match, Warp, Crop };

// One row of the effect dispatch: a mode name and how its effect is made.
struct EffectRow {
    std::string_view name;            // compared whole and case-sensitive
    EffectFactory make;
    const char* auxImage = nullptr;   // bundle image for the auxiliary texture; nullptr leaves "trans.png"
    bool tiled = false;
    bool overlay = true;              // the processing overlay around the first render
    EffectExtra extra = EffectExtra::None;
};

// The table the renderer's dispatch reads. The effects subsystem fills it at start-up, so the engine names
// effect classes only through it.
class EffectRegistry {
public:
    // rows in table order; input makes the pass-through effect (fallback, open, apply); plain makes the
    // renderer's first program.
    static void install(std::vector<EffectRow> rows, EffectFactory input, EffectFactory plain);
    static bool installed();
    // The first row whose name equals name, or nullptr.
    static const EffectRow* find(std::string_view name);
    static const std::vector<EffectRow>& rows();
    static std::unique_ptr<Effect> makeInput();
    static std::unique_ptr<Effect> makePlain();
};

}  // namespace vl
