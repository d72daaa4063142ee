#pragma once

// The multi-pass effects that load a program for each pass: before every pass the program of the pass before
// goes and the one the table names for this pass and preset is built (compiled texts are kept, so this is a
// link). A pass the table leaves empty draws nothing, and the output stays the last pass that drew.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "effects/MultiProgramUI.h"

namespace vl {

// The programs of one preset, pass 1 first; null: the pass has no program.
using PassPrograms = std::array<const char*, 3>;

// Loads a program by name: "aa" is the bundle's shader file of that name, any other name a built-in text.
void loadPassProgram(MultiProgram& program, std::string_view name);

// Sets a uniform of the program in use when the program reads it: the texts of one effect share its uniforms,
// and one that leaves a slider unread is no fault worth a log line at every pass.
void setUniformIfRead(MultiProgram& program, const std::string& name, double value);

class PassTableEffect : public MultiProgramUI {
public:
    float getTotalPasses() override { return passes_; }
    // Deletes the current program, loads this pass's program of the current preset (or none), and stores
    // the pass.
    void setCurrentPass(int pass) override;

protected:
    // presets: one row per preset row of the effect's list; passes: how many the renderer runs.
    PassTableEffect(std::span<const PassPrograms> presets, float passes) : presets_(presets), passes_(passes) {}

private:
    std::span<const PassPrograms> presets_;
    float passes_;
};

}  // namespace vl
