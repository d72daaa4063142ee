// From a photo's file to the first frame of the picture at "Large 1024": the pick reads the header, the
// working-size chooser decodes the photo for its sizes and shows its preview, the choice scales it and the
// renderer opens and draws it. Beside decoding the same file whole, for a 4000 x 3000 JPEG; a 12000 x 9000 one
// (too large to decode whole) against its one-second target, with the heap's peak above what was held before.
// The renderer's own share, opening a 1024 x 768 picture already scaled, is measured alone too.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bench/support/CameraPhoto.h"
#include "bench/support/HeapPeak.h"
#include "effects/EffectCatalogue.h"
#include "engine/EAGLView.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/Photo.h"
#include "shell/ProjectSizeView.h"
#include "shell/ProjectSizeViewDelegate.h"

namespace {

std::string photoFile(int w, int h) { return vl::bench::cameraPhotoFile(w, h); }

void BM_DecodeWhole(benchmark::State& state) {
    const std::string path = photoFile(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        vl::ImagePtr image = vl::ImageDecoder::decodeFile(path);
        if (!image) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_DecodeWhole)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens the chosen size in the renderer, as the main screen does when told.
struct OpenOnChoice : vl::ProjectSizeViewDelegate {
    vl::ES2Renderer* renderer = nullptr;
    vl::ProjectSizeView* chooser = nullptr;
    void psSet() override { renderer->openImage(chooser->getResizedImage(), true); }
};

std::shared_ptr<vl::EAGLView> makeView() {
    vl::installEffectDispatch();
    auto view = vl::EAGLView::create(vl::Rect(0, 42, 320, 416), {640, 960},
                                     vl::WorkingImageFile("/tmp/vistelune-openbench"));
    if (view) view->layoutSubviews();
    return view;
}

void BM_RendererOpensLarge1024(benchmark::State& state) {
    auto view = makeView();
    vl::ImagePtr picture = vl::ImageDecoder::decodeFile(photoFile(4000, 3000), {1024, 768});
    if (!view || !picture) {
        state.SkipWithError("no GL context or no picture");
        return;
    }
    picture = vl::resizeImage(*picture, 1024, 768);
    for (auto _ : state) {
        view->renderer()->openImage(picture, true);
        glFinish();
    }
}
BENCHMARK(BM_RendererOpensLarge1024)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FileToFirstFrame(benchmark::State& state) {
    auto view = makeView();
    if (!view) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::string path = photoFile(int(state.range(0)), int(state.range(1)));
    OpenOnChoice open;
    open.renderer = view->renderer();
    size_t peak = 0;
    for (auto _ : state) {
        vl::bench::HeapPeak heap;
        auto chooser = vl::ProjectSizeView::create(vl::Photo::open(path), &open, vl::Rect(0, 0, 320, 480));
        if (!chooser) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        open.chooser = chooser.get();
        chooser->resize(1024);
        glFinish();
        peak = std::max(peak, heap.stop());
        state.PauseTiming();
        chooser.reset();
        state.ResumeTiming();
    }
    state.counters["peak_heap_MiB"] = double(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FileToFirstFrame)->Args({4000, 3000})->Args({12000, 9000})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
