#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace vl {

class ES2Renderer;
class MultiProgramUI;

using EffectFactory = std::unique_ptr<MultiProgramUI> (*)();

// What a row does besides making its effect: hatching is loaded before the effect is made, the others after.
enum class EffectExtra { None, Hatch, Warp, Crop, Custom };

// One row of the effect dispatch: a mode name and how its effect is made.
struct EffectRow {
    const char* name = nullptr;        // compared whole and case-sensitive
    EffectFactory make = nullptr;
    const char* auxImage = nullptr;    // bundle image for the auxiliary texture; nullptr leaves "trans.png"
    bool tiled = false;
    bool overlay = true;               // the processing overlay around the first render
    EffectExtra extra = EffectExtra::None;
    // EffectExtra::Custom: run after the effect is made (the MATCH effect's delegate).
    void (*custom)(MultiProgramUI& effect, ES2Renderer& renderer) = nullptr;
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
    static std::unique_ptr<MultiProgramUI> makeInput();
    static std::unique_ptr<MultiProgramUI> makePlain();
};

}  // namespace vl
