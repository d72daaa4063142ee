#include "engine/EffectRegistry.h"

#include "effects/MultiProgramUI.h"  // complete type only: the engine calls effects through virtuals

#include "platform/base/Log.h"

namespace vl {

namespace {

struct Table {
    std::vector<EffectRow> rows;
    EffectFactory input = nullptr;
    EffectFactory plain = nullptr;
};

Table& table() {
    static Table t;
    return t;
}

std::unique_ptr<MultiProgramUI> make(EffectFactory f, const char* what) {
    if (f) return f();
    logLine(std::string("No effect table installed: no ") + what + " effect");
    return nullptr;
}

}  // namespace

void EffectRegistry::install(std::vector<EffectRow> rows, EffectFactory input, EffectFactory plain) {
    table() = Table{std::move(rows), input, plain};
}

bool EffectRegistry::installed() { return table().input != nullptr; }

const EffectRow* EffectRegistry::find(std::string_view name) {
    for (const EffectRow& row : table().rows)
        if (row.name && name == row.name) return &row;
    return nullptr;
}

const std::vector<EffectRow>& EffectRegistry::rows() { return table().rows; }

std::unique_ptr<MultiProgramUI> EffectRegistry::makeInput() { return make(table().input, "pass-through"); }

std::unique_ptr<MultiProgramUI> EffectRegistry::makePlain() { return make(table().plain, "first"); }

}  // namespace vl
