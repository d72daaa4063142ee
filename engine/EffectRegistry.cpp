/*
 * Holds one process-wide table of effect rows and two factories, which install fills and the
 * lookups and make functions read.
 */
#include "engine/EffectRegistry.h"

#include <string>

#include "engine/Effect.h"
#include "platform/base/Log.h"

namespace vl {

namespace {

struct Table {
    std::vector<EffectRow> rows;
    EffectFactory input;
    EffectFactory plain;
};

// Built on the first call, so install also works during static initialisation.
Table& table() {
    static Table t;
    return t;
}

// Calling an empty std::function would throw, so a missing factory is logged and answered with
// null.
std::unique_ptr<Effect> make(const EffectFactory& f, const char* what) {
    if (f) return f();
    logLine(std::string("No effect table installed: no ") + what + " effect");
    return nullptr;
}

}  // namespace

void EffectRegistry::install(std::vector<EffectRow> rows, EffectFactory input, EffectFactory plain) {
    // The old rows are replaced as a whole, so pointers that find gave out earlier dangle.
    table() = Table{std::move(rows), std::move(input), std::move(plain)};
}

bool EffectRegistry::installed() { return static_cast<bool>(table().input); }

const EffectRow* EffectRegistry::find(std::string_view name) {
    for (const EffectRow& row : table().rows)
        if (name == row.name) return &row;
    return nullptr;
}

const std::vector<EffectRow>& EffectRegistry::rows() { return table().rows; }

std::unique_ptr<Effect> EffectRegistry::makeInput() { return make(table().input, "pass-through"); }

std::unique_ptr<Effect> EffectRegistry::makePlain() { return make(table().plain, "first"); }

}  // namespace vl
