// The photo library's first screen for a folder of 200 photos of 4000 x 3000 (the picker opened, every
// thumbnail in view decoded and the screen composed), beside decoding one such photo alone as the baseline.

#include <benchmark/benchmark.h>

#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/ImageResize.h"
#include "platform/graphics/ThumbnailDecoder.h"
#include "platform/services/PhotoPickerController.h"
#include "platform/services/PhotoPickerGridView.h"
#include "platform/services/PhotoPickerRowCell.h"
#include "platform/ui/Window.h"

namespace {

using namespace vl;
namespace fs = std::filesystem;

// Gives names from IMG_0000.jpg to IMG_0199.jpg, all with the same bytes, so that one photo's
// decode time compares directly with the grid's.
constexpr int kPhotos = 200;

// A photo-like 4000 x 3000 JPEG: the coffee photo enlarged with a little grain, so that it compresses like a
// camera's picture (a few megabytes) rather than like a smooth gradient, and with a camera's 4:2:0 chroma.
std::vector<uint8_t> makePhoto() {
    // Without the fixture the result is empty, and the library's files are then zero bytes long.
    ImagePtr coffee = ImageDecoder::decodeFile(std::string(VISTELUNE_FIXTURES_DIR) + "/coffee.png");
    ImagePtr big = coffee ? resizeImage(*coffee, 4000, 3000) : nullptr;
    if (!big) return {};
    std::vector<uint8_t> px = big->pixels();
    uint32_t seed = 12345;
    for (size_t i = 0; i < px.size(); i += 4)
        for (int c = 0; c < 3; ++c) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits of the seed give 0 to 15, so the grain runs from -8 to 7; a
            // channel of 250 with grain 7 becomes 257 and is clamped to 255. The fixed seed
            // repeats the same picture on every run, and alpha is left alone.
            int v = px[i + size_t(c)] + int(seed >> 28) - 8;
            px[i + size_t(c)] = uint8_t(std::clamp(v, 0, 255));
        }
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    // TurboJPEG allocates the output because jpeg starts null, hence tjFree below. The bytes are
    // copied out before that, and a failed compression leaves the vector empty.
    if (tjCompress2(tj, px.data(), 4000, 4000 * 4, 3000, TJPF_RGBA, &jpeg, &size, TJSAMP_420, 92, 0) == 0)
        out.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(tj);
    return out;
}

// The library folder, made once per run.
const fs::path& library() {
    static const fs::path dir = [] {
        fs::path home = fs::temp_directory_path() / ("vl-picker-bench-" + std::to_string(::getpid()));
        fs::path pictures = home / "Pictures";
        fs::create_directories(pictures);
        // Both variables must be set before a picker is made, so that a lookup of the pictures
        // folder through the environment lands here and not in the user's own.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
        std::vector<uint8_t> jpeg = makePhoto();
        char name[32];
        for (int i = 0; i < kPhotos; ++i) {
            std::snprintf(name, sizeof name, "IMG_%04d.jpg", i);
            FILE* f = std::fopen((pictures / name).c_str(), "wb");
            if (!f) continue;
            std::fwrite(jpeg.data(), 1, jpeg.size(), f);
            std::fclose(f);
        }
        // atexit takes a plain function, so the lambda can capture nothing and reads the folder
        // back from HOME. HOME must therefore stay as set above until exit: whatever it names then
        // is deleted.
        std::atexit([] { fs::remove_all(fs::path(std::getenv("HOME"))); });
        return pictures;
    }();
    return dir;
}

std::string firstPhoto() { return (library() / "IMG_0000.jpg").string(); }

void BM_DecodeOnePhoto(benchmark::State& state) {
    // Asking for the path before the loop keeps the making of the 200 files out of the measured
    // time.
    const std::string path = firstPhoto();
    for (auto _ : state) {
        ImagePtr img = ImageDecoder::decodeFile(path);
        if (!img) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_DecodeOnePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThumbnailOfOnePhoto(benchmark::State& state) {
    const std::string path = firstPhoto();
    for (auto _ : state) {
        // Reads the same file as the full decode above, at the size the grid asks for, so the two
        // times show what the smaller target saves.
        ImagePtr img = ThumbnailDecoder::decodeFile(path, PhotoPickerGridView::kThumbnailPixels);
        if (!img) state.SkipWithError("thumbnail failed");
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_ThumbnailOfOnePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// From presenting the picker to a composed screen with every thumbnail in view.
void BM_LibraryGridFirstScreen(benchmark::State& state) {
    // Called for its side effects: the files and the environment must be in place before the first
    // picker looks for them.
    library();
    auto window = std::make_shared<Window>();
    auto root = std::make_shared<ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    size_t shown = 0;
    for (auto _ : state) {
        auto picker = std::make_shared<PhotoPickerController>();
        root->presentModalViewController(picker, false);
        PhotoPickerGridView* grid = picker->gridView();
        // Waiting for the workers is not enough, since what they post to the main run loop runs
        // only when this thread runs it; the two alternate until the loader has nothing
        // outstanding.
        while (grid->loader().outstanding() > 0) {
            WorkerThread::waitForAll(30);
            RunLoop::main().runPending();
        }
        benchmark::DoNotOptimize(window->snapshot());
        // Starts again in each iteration, so the counter reports the last screen and not a sum
        // over all of them.
        shown = 0;
        for (TableViewCell* cell : grid->visibleCells())
            for (int c = 0; c < PhotoPickerRowCell::kColumns; ++c)
                shown += static_cast<PhotoPickerRowCell*>(cell)->thumbnailAt(c)->thumbnail() ? 1 : 0;
        // Closing the picker is not part of the first screen. It is dismissed, released and its
        // pending callbacks run while the clock is stopped, so that none of them spill into the
        // next iteration.
        state.PauseTiming();
        root->dismissModalViewController(false);
        picker.reset();
        RunLoop::main().runPending();
        state.ResumeTiming();
    }
    state.counters["thumbnails"] = double(shown);
}
// Wall-clock time is needed because the main thread mostly waits here, and its own CPU time would
// miss the decoding on the workers.
BENCHMARK(BM_LibraryGridFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
