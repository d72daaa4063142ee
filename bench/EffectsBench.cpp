// Every effect of the catalogue at its start preset: one whole render of its passes (all of them, finished) on
// a 2048 x 1536 working image, beside the bare pass-through pass in the same run, then a table of the ratios,
// whole render and per pass. An effect added to the catalogue is timed here without more work.
//
//   bench/EffectsBench [--benchmark_repetitions=5]   (the table takes the median of repetitions)

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PassThroughBaseline.h"
#include "bench/support/WorkingPicture.h"
#include "effects/EffectCatalogue.h"
#include "engine/ES2Renderer.h"
#include "engine/Effect.h"
#include "platform/ui/View.h"

namespace {

constexpr int kWidth = 2048, kHeight = 1536;
constexpr const char* kBaseline = "PassThroughPass";

// One renderer for every effect, its picture opened once; no view, so no screen pass.
vl::ES2Renderer* renderer() {
    static std::unique_ptr<vl::ES2Renderer> made = [] {
        vl::installEffectDispatch();
        auto r = vl::ES2Renderer::create(vl::WorkingImageFile("/tmp/vistelune-effectsbench"));
        vl::ImagePtr picture = vl::bench::coffeePicture(kWidth, kHeight);
        if (r && picture) r->openImage(picture, true);
        return r && picture ? std::move(r) : nullptr;
    }();
    return made.get();
}

void passThrough(benchmark::State& state) { vl::bench::runPassThroughBaseline(state, kWidth, kHeight); }

void effectPasses(benchmark::State& state, const std::string& name) {
    vl::ES2Renderer* r = renderer();
    if (!r) {
        state.SkipWithError("no GL context or no fixture photo");
        return;
    }
    auto bar = std::make_shared<vl::View>(vl::Rect(0, 0, 320, 70));
    r->setEffect(name, bar.get());
    int passes = r->renderPasses();
    glFinish();
    for (auto _ : state) {
        passes = r->renderPasses();
        glFinish();
    }
    state.counters["passes"] = passes;
    r->setEffect("INPUT", bar.get());  // the effect goes before the bar its controls are in
}

// Keeps each benchmark's time (the median where repetitions ran) and its pass count.
class TableReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double ms = 0;
        int passes = 1;
        bool median = false;
    };
    std::map<std::string, Result> results;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            Result& kept = results[run.run_name.function_name];
            if (kept.median && !median) continue;
            const auto passes = run.counters.find("passes");
            kept = {run.GetAdjustedRealTime(), passes == run.counters.end() ? 1 : static_cast<int>(passes->second.value),
                    median};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark(kBaseline, passThrough)->Unit(benchmark::kMillisecond)->UseRealTime();
    std::vector<std::string> names;
    for (const vl::EffectCatalogueRow& row : vl::EffectCatalogue::rows()) {
        if (!row.make) continue;  // still to come
        names.emplace_back(row.name);
        benchmark::RegisterBenchmark(("Effect/" + names.back()).c_str(), effectPasses, names.back())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto base = reporter.results.find(kBaseline);
    if (base == reporter.results.end() || base->second.ms <= 0) return 0;
    std::printf("\n%-12s %6s %12s %8s %12s %8s   (pass-through pass %.2f ms, %d x %d)\n", "effect", "passes",
                "render ms", "x base", "per pass ms", "x base", base->second.ms, kWidth, kHeight);
    for (const std::string& name : names) {
        const auto it = reporter.results.find("Effect/" + name);
        if (it == reporter.results.end()) continue;
        const double perPass = it->second.ms / it->second.passes;
        std::printf("%-12s %6d %12.2f %8.2f %12.2f %8.2f\n", name.c_str(), it->second.passes, it->second.ms,
                    it->second.ms / base->second.ms, perPass, perPass / base->second.ms);
    }
    benchmark::Shutdown();
    return 0;
}
