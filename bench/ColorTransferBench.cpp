// Colour transfer of a 2048 x 1536 working image towards a 4000 x 3000 photo: the parallel transfer that keeps
// only the target's statistics, beside the plain single-threaded layout with a value table of one double per
// byte for both images.
// Peak memory is the peak of heap bytes in use during one transfer, above the inputs already loaded.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "effects/ColorTransfer.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "support/ColorTransferReference.h"

using namespace vl;

namespace {
// Heap bytes in use and their peak, counted by the global allocation functions of this program.
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};
}  // namespace

// Each block carries its size in front, so the count needs no table.
void* operator new(size_t size) {
    void* block = std::malloc(size + 16);
    if (!block) throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    long long now = heapInUse += static_cast<long long>(size);
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + 16;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    void* block = static_cast<char*>(p) - 16;
    heapInUse -= static_cast<long long>(*static_cast<size_t*>(block));
    std::free(block);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

struct Inputs {
    ImagePtr source, target;
    Inputs() {
        ImagePtr coffee = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
        ImagePtr chelsea = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/chelsea.png");
        source = resizeImage(*coffee, 2048, 1536);
        target = resizeImage(*chelsea, 4000, 3000);
    }
};

const Inputs& inputs() {
    static const Inputs in;
    return in;
}

// Runs the transfer once and answers the peak heap it used above what was in use before, in MiB.
template <typename Transfer>
double peakMegabytes(Transfer transfer) {
    long long before = heapInUse.load();
    heapPeak.store(before);
    ImagePtr result = transfer();
    benchmark::DoNotOptimize(result);
    return double(heapPeak.load() - before) / (1024.0 * 1024.0);
}

void BM_TransferTargetStatisticsOnlyParallel(benchmark::State& state) {
    const Inputs& in = inputs();
    for (auto _ : state) benchmark::DoNotOptimize(ColorTransfer().processImages(in.source, in.target));
    state.counters["peak_MiB"] = peakMegabytes([&] { return ColorTransfer().processImages(in.source, in.target); });
}

void BM_TransferPlainTablesSingleThread(benchmark::State& state) {
    const Inputs& in = inputs();
    for (auto _ : state) benchmark::DoNotOptimize(reference::colorTransferReference(*in.source, *in.target));
    state.counters["peak_MiB"] =
        peakMegabytes([&] { return reference::colorTransferReference(*in.source, *in.target); });
}

}  // namespace

BENCHMARK(BM_TransferPlainTablesSingleThread)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_TransferTargetStatisticsOnlyParallel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_MAIN();
