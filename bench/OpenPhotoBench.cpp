// From the working-size choice ("Large 1024") to the first frame of the opened picture, for a 4000 x 3000
// JPEG photo already picked, beside decoding that JPEG alone.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/EffectCatalogue.h"
#include "engine/EAGLView.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/JPEGEncoder.h"
#include "shell/ProjectSizeView.h"
#include "shell/ProjectSizeViewDelegate.h"

namespace {

const std::vector<uint8_t>& photoJPEG() {
    static const std::vector<uint8_t> bytes = [] {
        vl::ImagePtr coffee = vl::ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
        return vl::JPEGEncoder::encode(*vl::resizeImage(*coffee, 4000, 3000), 0.9);
    }();
    return bytes;
}

void BM_DecodePhotoJPEG(benchmark::State& state) {
    const auto& jpeg = photoJPEG();
    for (auto _ : state) benchmark::DoNotOptimize(vl::ImageDecoder::decodeData(jpeg.data(), jpeg.size()));
}
BENCHMARK(BM_DecodePhotoJPEG)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens the chosen size in the renderer, as the main screen does when told.
struct OpenOnChoice : vl::ProjectSizeViewDelegate {
    vl::ES2Renderer* renderer = nullptr;
    vl::ProjectSizeView* chooser = nullptr;
    void psSet() override { renderer->openImage(chooser->getResizedImage(), true); }
};

void BM_SizeChoiceToFirstFrame(benchmark::State& state) {
    ::setenv("XDG_DATA_HOME", "/tmp/vistelune-openbench", 1);
    vl::installEffectDispatch();
    auto view = vl::EAGLView::create(vl::Rect(0, 42, 320, 416));
    if (!view) {
        state.SkipWithError("no GL context");
        return;
    }
    view->layoutSubviews();
    const auto& jpeg = photoJPEG();
    vl::ImagePtr photo = vl::ImageDecoder::decodeData(jpeg.data(), jpeg.size());
    OpenOnChoice open;
    open.renderer = view->renderer();
    for (auto _ : state) {
        state.PauseTiming();
        auto chooser = vl::ProjectSizeView::create(photo, &open, vl::Rect(0, 0, 320, 480));
        open.chooser = chooser.get();
        state.ResumeTiming();
        chooser->resize(1024);
        glFinish();
    }
}
BENCHMARK(BM_SizeChoiceToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
