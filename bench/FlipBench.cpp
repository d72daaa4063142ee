// One slider release of FLIP on a 2048 x 1536 working image (its pass, then the screen pass, which composites, with
// the frame's read-back) beside the bare pass-through pass at the same size. Target: within 3 times. Timed by the
// wall clock: llvmpipe draws on its own threads, so the calling thread's CPU time says little.

#include <benchmark/benchmark.h>

#include "bench/support/PassThroughBaseline.h"
#include "bench/support/WorkingPicture.h"
#include "effects/EffectCatalogue.h"
#include "engine/EAGLView.h"
#include "platform/base/Paths.h"

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

vl::ImagePtr picture() { return vl::bench::patternPicture(kWidth, kHeight); }

void BM_PassThroughPass(benchmark::State& state) { vl::bench::runPassThroughBaseline(state, kWidth, kHeight); }
BENCHMARK(BM_PassThroughPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlipSliderRelease(benchmark::State& state) {
    // The working-image file goes to a scratch folder, not the user's documents.
    vl::installEffectDispatch();
    auto view = vl::EAGLView::create(vl::Rect(0, 42, 320, 416), {640, 960},
                                     vl::WorkingImageFile("/tmp/vistelune-flipbench"));
    if (!view) {
        state.SkipWithError("no GL context");
        return;
    }
    view->layoutSubviews();
    vl::ES2Renderer* renderer = view->renderer();
    renderer->openImage(picture(), true);
    renderer->setEffect("FLIP", nullptr);
    for (auto _ : state) {
        renderer->renderImage(false);  // what releasing a FLIP slider runs
        glFinish();
    }
}
BENCHMARK(BM_FlipSliderRelease)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
