/*
 * Picks one of five shader programs by preset and steers it pass by pass. The mode decides how
 * many passes run, whether passe alternates and whether the Direction slider is enabled.
 * setCurrentPass has to come before putValues, which sends the passe it stored.
 */
#include "effects/Blur.h"

#include "effects/CurveRows.h"
#include "effects/PassTableEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ViewController.h"

namespace vl {

namespace {

constexpr const char* kPrograms[] = {"blurg", "zoom", "disks", "bmove", "cross"};
constexpr size_t kLooks = std::size(kPrograms);

size_t look(float mode) { return tableRow(presetIndex(mode), kLooks); }
// The motion blur and the star cross run along the Direction slider.
bool hasDirection(float mode) { return look(mode) >= 3; }

}  // namespace

Blur::Blur() {
    loadWithBuiltInText(kPrograms[0]);
    modesAmount = 6;
    featuresAmount = 1;
    setSliders({{.caption = "Feature", .value = &radius}, {.caption = "Direction", .value = &direction}}, 0.7);
}

float Blur::getTotalPasses() { return look(mode) == 0 ? 4.0f : 1.0f; }

void Blur::setCurrentPass(int pass) {
    // Passes 1 to 4 of the Gaussian give 0, 1, 0, 1.
    if (look(mode) == 0 || hasDirection(mode)) passe = pass % 2 == 1 ? 0.0f : 1.0f;
    actualPass = pass;
}

void Blur::initializeSliders(View* strip) {
    MultiProgramUI::initializeSliders(strip);
    // The base call above builds the popover, so its sliders can be searched by name only now.
    for (const ViewPtr& view : sliderContent()->view()->subviews())
        if (auto* slider = dynamic_cast<Slider*>(view.get()); slider && slider->name() == "Direction")
            slRadius2 = slider;
    if (slRadius2) slRadius2->setEnabled(hasDirection(mode));
}

void Blur::loadProgram(int preset) {
    loadPassProgram(*this, kPrograms[look(static_cast<float>(preset))]);
    // The slider is null until the strip is built, so initializeSliders sets the same state for a
    // program loaded earlier.
    if (slRadius2) slRadius2->setEnabled(hasDirection(mode));
}

void Blur::putValues() {
    MultiProgramUI::putValues();
    setUniformIfRead(*this, "radius2", direction);
    setUniformIfRead(*this, "passe", passe);
}

}  // namespace vl
