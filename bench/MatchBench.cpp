// MATCH from the pick of a 12-megapixel photo to the re-rendered picture over a 2048 x 1536 working image: the
// pick (the photo's header, the image view's small decode), the worker (the working image the renderer holds,
// converted while the photo decodes at the working size, the transfer), the hand-back (the result as the
// auxiliary texture, MATCH's pass and the screen pass), run by the main loop as soon as it is posted. Beside the
// transfer alone of the two pictures already in memory, the photo whole (as a camera delivers it) and at the size
// the worker decodes it, and the worker's share alone.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "bench/support/CameraPhoto.h"
#include "bench/support/WorkingPicture.h"
#include "effects/ColorTransfer.h"
#include "effects/EffectCatalogue.h"
#include "effects/Match.h"
#include "engine/EAGLView.h"
#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/graphics/Photo.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/ui/Window.h"

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

std::string photoPath() { return vl::bench::cameraPhotoFile(4000, 3000); }

const vl::ImagePtr& workingPicture() {
    static const vl::ImagePtr picture = vl::bench::coffeePicture(kWidth, kHeight);
    return picture;
}

// range(0): 1, the photo whole; 0, decoded at the working size.
void BM_TransferAlone(benchmark::State& state) {
    const bool whole = state.range(0) != 0;
    const vl::ImagePtr photo = vl::Photo::open(photoPath())->decodeAtLeast(whole ? 0 : kWidth, whole ? 0 : kHeight);
    if (!photo || !workingPicture()) {
        state.SkipWithError("no photo");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(vl::ColorTransfer().processImages(workingPicture(), photo));
}

void BM_WorkerAlone(benchmark::State& state) {
    const vl::PhotoPtr photo = vl::Photo::open(photoPath());
    if (!photo || !workingPicture()) {
        state.SkipWithError("no photo");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(vl::transferColours(
            [] { return workingPicture(); }, [&](vl::RowSink& sink) { return photo->streamAtLeast(kWidth, kHeight, sink); }));
}

// The window front's wait: asleep until work is posted, then the posted work run.
class MainLoop {
public:
    MainLoop() {
        vl::RunLoop::main().setWakeHandler([this] {
            std::lock_guard<std::mutex> lock(mutex_);
            woken_.notify_one();
        });
    }
    ~MainLoop() { vl::RunLoop::main().setWakeHandler(nullptr); }
    template <typename Done>
    void runUntil(Done done) {
        while (!done()) {
            std::unique_lock<std::mutex> lock(mutex_);
            woken_.wait_for(lock, std::chrono::milliseconds(50), [] { return vl::RunLoop::main().hasPostedWork(); });
            lock.unlock();
            vl::RunLoop::main().runPending();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
};

void BM_PickToRerenderedPicture(benchmark::State& state) {
    vl::installEffectDispatch();
    auto view = vl::EAGLView::create(vl::Rect(0, 42, 320, 416), {640, 960},
                                     vl::WorkingImageFile("/tmp/vistelune-matchbench"));
    if (!view || !workingPicture()) {
        state.SkipWithError("no GL context or no picture");
        return;
    }
    view->layoutSubviews();
    vl::ES2Renderer* renderer = view->renderer();
    renderer->openImage(workingPicture(), true);
    vl::Window window;  // where the photo popover shows
    auto bar = std::make_shared<vl::View>(vl::Rect(0, 410, 320, 70));
    window.addSubview(bar);
    renderer->setEffect("MATCH", bar.get());
    auto* match = dynamic_cast<vl::Match*>(renderer->currentEffect());
    const vl::PhotoPickerEntry entry{photoPath(), "photo.jpg"};
    MainLoop loop;
    for (auto _ : state) {
        state.PauseTiming();
        match->showSecondFile(nullptr);  // a new picker, as the photo button makes
        vl::PhotoPickerController* picker = match->photoPicker();
        state.ResumeTiming();
        picker->pickPhoto(entry);
        loop.runUntil([&] { return !renderer->getShowSpinnerRender(); });  // the hand-back: texture, passes, screen
        glFinish();
    }
    vl::WorkerThread::waitForAll(60);
    renderer->setEffect("INPUT", bar.get());
}

}  // namespace

BENCHMARK(BM_TransferAlone)->ArgName("whole")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkerAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PickToRerenderedPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
