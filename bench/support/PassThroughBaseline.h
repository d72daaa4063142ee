#pragma once

// The baseline loop itself: pass-through passes at a size, each finished before the next, so that an effect's
// benchmark in the same program has its ratio to hand.

#include <benchmark/benchmark.h>

#include "bench/support/PassThroughPass.h"

namespace vl::bench {

inline void runPassThroughBaseline(benchmark::State& state, int width, int height) {
    PassThroughPass pass(width, height);
    if (!pass.ok()) {
        state.SkipWithError("no GL context or no pass-through program");
        return;
    }
    pass.draw();
    glFinish();
    for (auto _ : state) {
        pass.draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(width) * height);
}

}  // namespace vl::bench
