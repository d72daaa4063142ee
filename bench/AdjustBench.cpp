// One slider release of each slider adjustment effect on a 2048 x 1536 working image (its pass, then the screen
// pass, which composites, with the frame's read-back) beside the bare pass-through pass at the same size.
// Targets: INPUT's release within 1.6 times the pass-through pass, every effect's within 3 times, the Opacity
// slider's within 0.8 times. Timed by the wall clock: llvmpipe draws on its own threads, so the calling thread's
// CPU time says little.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PassThroughPass.h"
#include "bench/support/WorkingPicture.h"
#include "effects/EffectCatalogue.h"
#include "effects/MultiProgramUI.h"
#include "platform/ui/PanelSlider.h"
#include "engine/EAGLView.h"
#include "engine/EffectRegistry.h"
#include "masks/MaskManagerView.h"
#include "platform/ui/ViewController.h"

namespace {

constexpr int kWidth = 2048, kHeight = 1536;

// Every slider away from its rest, so no branch of the shader is skipped.
void moveSliders(vl::MultiProgramUI& effect) {
    if (!effect.sliderContent()) return;
    double value = 0.6;
    for (auto& v : effect.sliderContent()->view()->subviews())
        if (auto* slider = dynamic_cast<vl::PanelSlider*>(v.get())) {
            slider->setValue(value);
            value = -value * 0.8;
        }
}

void BM_PassThroughPass(benchmark::State& state) {
    vl::bench::PassThroughPass pass(kWidth, kHeight);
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
}
BENCHMARK(BM_PassThroughPass)->Unit(benchmark::kMillisecond)->UseRealTime();

// The effect's pass alone, drawn the way the renderer draws it, with every slider away from its rest.
void BM_AdjustPass(benchmark::State& state, const char* modeName) {
    vl::bench::PassThroughPass pass(kWidth, kHeight);
    vl::installEffectDispatch();
    std::unique_ptr<vl::MultiProgramUI> effect = vl::EffectCatalogue::make(modeName);
    if (!pass.ok() || !effect || !effect->programId()) {
        state.SkipWithError("no GL context or the effect did not load");
        return;
    }
    effect->bindUniforms(nullptr);
    moveSliders(*effect);
    pass.draw(effect.get());
    glFinish();
    for (auto _ : state) {
        pass.draw(effect.get());
        glFinish();
    }
}
BENCHMARK_CAPTURE(BM_AdjustPass, VIBRANCE, "VIBRANCE")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, SATURATE, "SATURATE")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, CHANNELS, "CHANNELS")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, EXPOSURE, "EXPOSURE")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, ENHANCER, "ENHANCER")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, TINTER, "TINTER")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, BWC, "BW&C")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustPass, TMO, "TMO")->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor's GL view at the main screen's size with a 2048 x 1536 picture open and the effect current, every
// slider away from its rest. The working-image file goes to a scratch folder, not the user's documents.
struct Editing {
    std::shared_ptr<vl::EAGLView> view;
    std::shared_ptr<vl::View> bar = std::make_shared<vl::View>(vl::Rect(0, 0, 320, 70));
    std::shared_ptr<vl::MaskManagerView> shapes;
    vl::ES2Renderer* renderer = nullptr;
    vl::MultiProgramUI* effect = nullptr;

    Editing(benchmark::State& state, const char* modeName) {
        vl::installEffectDispatch();
        view = vl::EAGLView::create(vl::Rect(0, 42, 320, 416), {640, 960},
                                    vl::WorkingImageFile("/tmp/vistelune-adjustbench"));
        vl::ImagePtr image = vl::bench::coffeePicture(kWidth, kHeight);
        if (!view || !image) {
            state.SkipWithError("no GL context or no fixture photo");
            return;
        }
        view->layoutSubviews();
        renderer = view->renderer();
        shapes = vl::MaskManagerView::create(vl::Rect(0, 0, 320, 52));
        view->addSubview(shapes);
        renderer->setMaskManagerView(shapes.get());
        shapes->setRenderer(renderer);
        renderer->openImage(image, true);
        renderer->setEffect(modeName, bar.get());
        effect = dynamic_cast<vl::MultiProgramUI*>(renderer->currentEffect());
        if (!effect || !effect->programId()) {
            state.SkipWithError("the effect did not load");
            effect = nullptr;
            return;
        }
        moveSliders(*effect);
        renderer->renderImage(false);
        glFinish();
    }
};

void BM_SliderRelease(benchmark::State& state, const char* modeName) {
    Editing editing(state, modeName);
    if (!editing.effect) return;
    for (auto _ : state) {
        editing.renderer->renderImage(false);  // what releasing one of its sliders runs
        glFinish();
    }
}
// The pass-through effect released the same way: the like-for-like baseline of a release.
BENCHMARK_CAPTURE(BM_SliderRelease, INPUT, "INPUT")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, VIBRANCE, "VIBRANCE")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, SATURATE, "SATURATE")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, CHANNELS, "CHANNELS")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, EXPOSURE, "EXPOSURE")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, ENHANCER, "ENHANCER")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, TINTER, "TINTER")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, BWC, "BW&C")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderRelease, TMO, "TMO")->Unit(benchmark::kMillisecond)->UseRealTime();

// The Opacity slider's release: the composite and the screen pass, without the effect's pass. Target: within
// 0.8 times the pass-through pass. With two shape masks shown it is also what each step of a mask's drag costs.
void BM_OpacityRelease(benchmark::State& state, bool masked) {
    Editing editing(state, "VIBRANCE");
    if (!editing.effect) return;
    editing.effect->strengthSlider()->setValue(0.5);
    if (masked) {
        editing.shapes->showMaskClicked(nullptr);
        editing.shapes->addMaskClicked(nullptr);
        editing.shapes->addMaskClicked(nullptr);
    }
    for (auto _ : state) {
        editing.renderer->renderOpacity(false);
        glFinish();
    }
}
BENCHMARK_CAPTURE(BM_OpacityRelease, plain, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpacityRelease, two_masks_shown, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
