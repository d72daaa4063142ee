// The baseline of every GL benchmark: one pass-through pass over a 2048 x 1536 working image, finished before the
// clock stops.

#include <benchmark/benchmark.h>

#include "bench/support/PassThroughPass.h"

namespace {

void BM_PassThroughPass(benchmark::State& state) {
    vl::bench::PassThroughPass pass(2048, 1536);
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
    state.SetItemsProcessed(state.iterations() * 2048 * 1536);
}
BENCHMARK(BM_PassThroughPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
