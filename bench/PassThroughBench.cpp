// The baseline of every GL benchmark: one pass-through pass over a 2048 x 1536 working image, finished before the
// clock stops.

#include <benchmark/benchmark.h>

#include "bench/support/PassThroughBaseline.h"

namespace {

void BM_PassThroughPass(benchmark::State& state) { vl::bench::runPassThroughBaseline(state, 2048, 1536); }
BENCHMARK(BM_PassThroughPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
