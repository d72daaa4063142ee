// One finger move in GRADIENT's colour popover on a 2048 x 1536 working image, from the touch to the composed
// 640 x 960 screen: the square reports the colour, the effect's pass, the composite and the screen pass with
// its read-back run, and the window composes the frame. Beside the bare pass-through pass at the same size.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdlib>
#include <vector>

#include "bench/support/PassThroughBaseline.h"
#include "bench/support/WorkingPicture.h"
#include "effects/ColorPickedEffect.h"
#include "effects/EffectCatalogue.h"
#include "engine/EAGLView.h"
#include "platform/base/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

vl::ImagePtr picture() { return vl::bench::patternPicture(kWidth, kHeight); }

void BM_PassThroughPass(benchmark::State& state) { vl::bench::runPassThroughBaseline(state, kWidth, kHeight); }
BENCHMARK(BM_PassThroughPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GradientSquareMoveToComposedScreen(benchmark::State& state) {
    // The working-image file goes to a scratch folder, not the user's documents.
    ::setenv("XDG_DATA_HOME", "/tmp/vistelune-colourpickbench", 1);
    vl::installEffectDispatch();
    vl::RunLoop::main().useVirtualClock(true);
    vl::Window window;
    auto screen = std::make_shared<vl::View>(vl::Rect{0, 0, 320, 480});
    window.addSubview(screen);
    auto view = vl::EAGLView::create(vl::Rect(0, 44, 320, 416));
    if (!view) {
        state.SkipWithError("no GL context");
        return;
    }
    screen->addSubview(view);
    auto bar = std::make_shared<vl::View>(vl::Rect{0, 346, 320, 70});
    view->addSubview(bar);
    view->layoutSubviews();
    vl::ES2Renderer* renderer = view->renderer();
    renderer->openImage(picture(), true);
    renderer->setEffect("GRADIENT", bar.get());
    auto* gradient = dynamic_cast<vl::ColorPickedEffect*>(renderer->currentEffect());
    if (!gradient || !gradient->colorButton(1)) {
        state.SkipWithError("GRADIENT has no colour button");
        return;
    }
    gradient->colorButton(1)->sendActionsForControlEvent(vl::ControlEvent::TouchDown);
    vl::View* square = window.overlays().empty() ? nullptr : window.overlays().back()->viewWithName("colorSquare");
    if (!square) {
        state.SkipWithError("the colour popover is not shown");
        return;
    }
    const vl::Rect r = square->convertRectToView(square->bounds(), nullptr);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    double now = 0;
    auto touch = [&](vl::TouchPhase phase, double x, double y) {
        window.handleTouches({{0, phase, {x, y}}}, now += 1.0 / 60);
    };
    touch(vl::TouchPhase::Began, r.midX(), r.midY());
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the square, so every move reports another colour.
        const double t = (step++ % 16) / 15.0;
        touch(vl::TouchPhase::Moved, r.minX() + r.width() * (0.1 + 0.8 * t), r.minY() + r.height() * (0.9 - 0.8 * t));
        window.composeInto(frame);
    }
    touch(vl::TouchPhase::Ended, r.midX(), r.midY());
    cairo_surface_destroy(frame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GradientSquareMoveToComposedScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
